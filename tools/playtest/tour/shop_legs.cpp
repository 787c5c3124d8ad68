/*
 * Walks the places where coins, gems and videos are spent: the upgrade panel, the shop, the
 * barracks and the special offers. Each leg sets up a save whose balances and skin levels lead to
 * the popups it expects, so a change to prices or tiers in the game can leave a leg waiting for a
 * popup that never comes.
 */
#include "playtest/tour/tour.h"

namespace playtest {

void TourUpgrades(Tour& tour) {
    tour.StartAt(7, [](GameData& save) {
        // The coins must cover the barrier upgrade and still leave the melee button offering a
        // video instead of a price.
        save.SetCoins(700);
        // One purchase from this level has to bring up the TierUp screen.
        save.SkinProgressionData[UnitType::Barrier][SkinType::Default]._currentSkinLevel = 8;
        save.SkinProgressionData[UnitType::Melee][SkinType::Default]._currentSkinLevel = 4;
    });
    tour.Press("UpgradePanel/Barrier/Buy");
    tour.Show("tier_up", "TierUp", 1.3f);
    tour.Press("TierUp/Continue");
    tour.Show("upgrades_for_videos", "UpgradePanel/Melee/Video");
    tour.PlayUntilShown("Unlock_Barracks");
    tour.Show("new_skin", "Unlock_Barracks");
    tour.Press("Unlock_Barracks/Continue");
}

void TourShop(Tour& tour) {
    tour.StartAt(7);
    tour.Press("ShopButton");
    tour.Show("shop_packs", "Shop");
    tour.Press("Packs/Header/Info");
    tour.Show("shop_description", "Shop/Description", 0.5f);
    // The pack is earned only after three videos; each call waits for its card to go before the
    // next press.
    for (int video = 0; video < 3; ++video) tour.WatchVideo("Packs/Starter/Buy");
    tour.Show("pack_earned", "Congratulations");
    tour.Press("Congratulations/Panel/Ok");

    tour.ScrollTo("CoinSection/Header");
    // The shop is already open, so this waits only for it to settle; ScrollTo decides what the
    // picture shows.
    tour.Show("shop_currencies", "Shop");
    tour.ScrollTo("Extras");
    tour.Show("shop_powers", "Shop");
    tour.Press("Powers/Products/Nukes/Buy");
    tour.Show("nukes_bought", "Congratulations");
    tour.Press("Congratulations/Panel/Ok");
    // Comes after the nukes on purpose: the gems left by then must be too few for this one.
    tour.Press("Powers/Products/Swat/Buy");
    tour.Show("too_few_gems", "NoGems", 0.6f);
    tour.Press("Shop/Bar/Back");
}

void TourBarracks(Tour& tour) {
    tour.StartAt(7, [](GameData& save) {
        save.SetGems(20);
        save.SkinProgressionData[UnitType::Melee][SkinType::Default]._currentSkinLevel = 7;
        save.SkinProgressionData[UnitType::Range][SkinType::Default]._currentSkinLevel = 4;
    });
    tour.Press("BarracksButton");
    tour.Show("barracks", "Barracks");
    for (const auto& [name, cell] :
         {std::pair{"skin_locked", "Range/Skins/Content/Police"}, {"skin_owned", "Melee/Skins/Content/Default"}}) {
        tour.Press(cell);
        tour.Show(name, "Details");
        tour.Press("Details/Panel/Close");
    }
    tour.Press("Melee/Skins/Content/Civil");
    tour.Show("skin_for_sale", "Details");
    tour.Press("Details/Panel/Buy");
    tour.Show("skin_bought", "Congratulations");
    tour.Press("Congratulations/Panel/Ok");
    tour.Press("Barracks/Bar/Back");
}

void TourOffers(Tour& tour) {
    // MakeVeteran marks the gift as given, which would keep it from being offered here.
    tour.StartAt(7, [](GameData& save) { save.giftTicketAlreadyGiven = false; });
    tour.Press("BarracksButton");
    tour.Press("Barracks/Offer");
    tour.Show("starter_pack", "StarterPackOffer");
    tour.Press("StarterPackOffer/Panel/Close");
    // Nothing is pressed for it: the gift follows by itself once the starter pack is closed.
    tour.Show("gift", "GiftOffer");
    tour.Press("GiftOffer/Panel/Buttons/Collect");
    tour.Press("Barracks/Bar/Back");
    tour.Show("home_offers", "StarterPackButton");
    tour.Press("NoAdsButton/Button");
    tour.Show("no_ads", "NoAdsOffer");
    tour.Press("NoAdsOffer/Panel/Close");
}

}  // namespace playtest

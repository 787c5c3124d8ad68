/*
 * Plays through the barracks, the shop and the no-ads offer with taps on named widgets, and checks
 * what that does to the save, the prices and the units. Each test has the tour start the game on a
 * prepared save, presses its way through the screens, and then reads the save and the barracks
 * directly. The tour is built on the fixture's own world, so a relaunch restarts that world under
 * the same tour, and the checks after it see what the save kept.
 */
#include "battle/catalogue/unit_data_base.h"
#include "battle/data/unit_progression_profile.h"
#include "battle/units/unit.h"
#include "kit/save/save_manager.h"
#include "meta/skins/barracks_manager.h"
#include "platform/rendering.h"
#include "platform/ui.h"
#include "playtest/tour/tour.h"
#include "support/test_world.h"

using namespace Vostrel;
using playtest::Hand;
using playtest::Tour;

namespace {

/// Skins, packs and purchases, by touches alone.
class Collection : public TestWorld {
protected:
    static GameData& Save() { return SaveManager::currentSave(); }
    static BarracksManager& Barracks() { return *BarracksManager::Instance(); }

    void Relaunch() {
        Restart();
        ASSERT_TRUE(tour.player.Launch());
    }

    /// As fast as a finger can, whatever the first tap brings up.
    void DoubleTap(std::string_view path) {
        Wait(1);
        // The point is worked out once, before the first tap, so the second tap lands on the same
        // spot even if the first has closed or covered the button.
        const auto point = Hand::PointOn(tour.WaitFor(path));
        ASSERT_TRUE(point) << path;
        tour.player.hand.Tap(*point);
        tour.player.hand.Tap(*point);
    }

    Tour tour{*this, {}};
};

TEST_F(Collection, ASkinIsBoughtEquippedRaisedATierAndFights) {
    tour.StartAt(7, [](GameData& save) {
        save.SetGems(100);
        save.SetCoins(1e5);
    });
    // Read before the skin is bought; the comparison after the tier-up needs the price without its
    // discount.
    const int plainPrice = UnitDataBase::Instance()->GetInGamePrice(UnitType::Melee);
    const Ref<SkinProgression> skin = Barracks().GetSkinProgression(UnitType::Melee, SkinType::Civil);
    tour.Press("BarracksButton");
    tour.Press("Melee/Skins/Content/Civil");
    DoubleTap("Details/Panel/Buy");
    // One price is gone although the button was tapped twice.
    EXPECT_EQ(Save().Gems(), 100 - skin->price);
    tour.Press("Congratulations/Panel/Ok");
    tour.Press("Barracks/Bar/Back");

    // The third level bought is the one that brings up the tier screen.
    for (int level = 0; level < 3; ++level) tour.Press("UpgradePanel/Melee/Buy");
    tour.Press("TierUp/Continue");
    EXPECT_LT(UnitDataBase::Instance()->GetInGamePrice(UnitType::Melee), plainPrice);

    // Asked for anew at each call, because units come and go while the player plays.
    const auto police = [] { return Unit::GetUnitsOfType(UnitType::Melee, UnitOwner::Ally); };
    ASSERT_TRUE(tour.player.PlayUntil([&] { return !police().empty(); }, 60));
    const Ref<Unit> unit = police().front();
    // Tiers count from 0, so index 1 is the one reached by a single tier-up.
    const Ref<UnitTierData> tier = skin->unitTierDatas.at(1);
    EXPECT_EQ(unit->model->GetInChildren<ModelRenderer>()->model, tier->icon->model);
    // The tier adds health on top of what the unit's level alone gives.
    EXPECT_GT(unit->Health(), unit->ProgressionProfile()->GetLevelHealth(unit->level));
    const auto isFighting = [&] {
        return std::ranges::any_of(police(), [](auto one) { return one->TargetInRange(); });
    };
    EXPECT_TRUE(tour.player.PlayUntil(isFighting, 60));
}

TEST_F(Collection, CompletingASkinUnlocksAnotherWhichIsEquippedAfterTheNextWin) {
    tour.StartAt(7, [](GameData& save) { save.SetCoins(1e7); });
    // The lock is checked before each purchase, so the unlock has to come with the very purchase
    // that completes the skin.
    while (!Barracks().IsCurrentSkinMaxedUp(UnitType::Barrier)) {
        ASSERT_FALSE(Barracks().IsSkinUnlocked(UnitType::Barrier, SkinType::Army));
        tour.Press("UpgradePanel/Barrier/Buy");
        if (Tour::Find("TierUp")) tour.Press("TierUp/Continue");
    }
    EXPECT_TRUE(Barracks().IsSkinUnlocked(UnitType::Barrier, SkinType::Army));
    EXPECT_TRUE(Tour::Find("BarracksButton/Badge"));
    tour.Press("BarracksButton");
    tour.Press("Barracks/Bar/Back");
    EXPECT_FALSE(Tour::Find("BarracksButton/Badge"));
    // Unlocking does not equip: the old skin stays on until the win that takes the save from level
    // 7 to 8.
    EXPECT_EQ(Barracks().GetCurrentSkinType(UnitType::Barrier), SkinType::Default);

    tour.PlayUntilShown("Unlock_Barracks");
    EXPECT_EQ(Save().Level(), 8);
    EXPECT_EQ(Barracks().GetCurrentSkinType(UnitType::Barrier), SkinType::Army);
}

TEST_F(Collection, APackIsEarnedOverSeveralVideosAcrossARestart) {
    tour.StartAt(7);
    tour.Press("ShopButton");
    for (int video = 0; video < 2; ++video) tour.WatchVideo("Packs/Starter/Buy");

    Relaunch();
    tour.Press("ShopButton");
    EXPECT_EQ(tour.WaitFor("Packs/Starter/Buy/Label")->Get<Label>()->text, "2/3");
    // Videos are counted for each pack separately, so two for the starter pack leave this one at
    // 0.
    EXPECT_EQ(tour.WaitFor("Packs/Dystopian/Buy/Label")->Get<Label>()->text, "0/5");
    EXPECT_EQ(Save().Gems(), 0);
    tour.WatchVideo("Packs/Starter/Buy");
    tour.WaitFor("Congratulations/Panel/Starter");

    Relaunch();
    EXPECT_TRUE(Save().gotStarterPack);
    EXPECT_EQ(Save().Gems(), 20);
    EXPECT_EQ(Barracks().GetCurrentSkinType(UnitType::Melee), SkinType::Ninja);
}

TEST_F(Collection, NothingIsBoughtWithoutItsPriceOrPaidTwice) {
    // The 22 gems are traced to the end: 10 go for no ads, the 12 left are too few for the skin,
    // the nukes take those 12, and nothing remains for the SWAT.
    tour.StartAt(7, [](GameData& save) { save.SetGems(22); });
    tour.Press("NoAdsButton/Button");
    DoubleTap("NoAdsOffer/Panel/Buy");
    EXPECT_TRUE(Save().gotNoAds);
    EXPECT_EQ(Save().Gems(), 12);
    ASSERT_TRUE(tour.player.ReachHome());
    EXPECT_FALSE(Tour::Find("NoAdsButton"));

    tour.Press("BarracksButton");
    tour.Press("Melee/Skins/Content/Civil");
    tour.Press("Details/Panel/Buy");
    EXPECT_FALSE(Barracks().IsSkinUnlocked(UnitType::Melee, SkinType::Civil));
    tour.WaitFor("Shop");
    EXPECT_FALSE(Tour::Find("Extras/Products/NoAds"));

    tour.ScrollTo("Powers");
    DoubleTap("Powers/Products/Nukes/Buy");
    tour.Press("Congratulations/Panel/Ok");
    tour.Press("Powers/Products/Swat/Buy");
    Relaunch();
    EXPECT_EQ(std::tuple(Save().Gems(), Save().NukeTokens(), Save().SpecialTokens()), std::tuple(0.0, 3, 0));
}

}  // namespace

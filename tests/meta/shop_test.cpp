/*
 * Plays the menus of the real game scene: upgrades, videos, shop, packs, barracks and the popups
 * that can open over a level. Menus prepares a save, puts scripted publishers in place and loads
 * the scene; a Tour then finds and presses buttons by their path. A video has two halves, a press
 * that asks for it and a result that the test reports through one of the fakes. Outcomes are read
 * from the labels, the save in memory and, where saving at once matters, the save loaded afresh.
 * PopupsInALevel runs one shared test over a table of situations.
 */
#include "battle/catalogue/unit_data_base.h"
#include "bridge/ads_manager.h"
#include "kit/save/save_manager.h"
#include "level/flow/level_manager.h"
#include "level/flow/so_economy.h"
#include "meta/barracks/screen_barracks.h"
#include "meta/barracks/skin_details_popup.h"
#include "meta/barracks/tier_popups.h"
#include "meta/barracks/unit_preview.h"
#include "meta/offers/gift.h"
#include "meta/offers/starter_pack_manager.h"
#include "meta/shop/free_gems_button.h"
#include "meta/shop/product_button.h"
#include "meta/shop/screen_shop.h"
#include "meta/shop/shop_manager.h"
#include "meta/skins/barracks_manager.h"
#include "meta/upgrades/ui_unit_upgrade_panel.h"
#include "meta/upgrades/ui_upgrade_button.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "playtest/clock_watch.h"
#include "playtest/tour/gift_legs.h"
#include "playtest/tour/tour.h"
#include "screens/framework/ui_manager.h"
#include "screens/framework/ui_smooth_int.h"
#include "screens/home/screen_upgrade.h"
#include "support/fake_services.h"
#include "support/test_world.h"

using namespace Vostrel;
using playtest::Hand;
using playtest::Tour;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

/// The game's own menus, with scripted publishers.
class Menus : public TestWorld {
protected:
    // The adjustment is handed to the preparation of the save, so that its changes are in place
    // before the game starts on it.
    void StartAt(int level, const std::function<void(GameData&)>& adjust = {}) {
        tour.PrepareSave(level, adjust);
        Launch();
    }

    /// Starts the game on the save as it is.
    void Launch() {
        // The fakes have to be provided before the bridge and the scene are created, so that the
        // game finds them from its start. The raw pointers own nothing and are replaced by every
        // launch, including the one after a restart.
        regional = &Provide<RegionalPublisher, FakeRegionalPublisher>();
        publisher = &Provide<Publisher, FakePublisher>();
        Instantiate(Assets::Load<Template>("templates/managers/bridge"));
        LoadScene("Game");
    }

    // The reward is not paid inside the report of the result, so a frame has to pass before the
    // caller may look at the outcome.
    void Watch(std::string_view button, AdResult result = AdResult::Success) {
        tour.Press(button);
        regional->FinishVideo(result);
        Step();
    }

    // Presses in the current frame without waiting for the button, for tests in which the moment
    // counts. A failed assertion leaves only this helper, and the calling test goes on.
    void PressAtOnce(std::string_view path) { ASSERT_TRUE(tour.player.hand.Press(Tour::Find(path))) << path; }

    /// The video on the home screen that brings the starter pack up by the ad-count rule.
    void OpenThePackByVideo(int count) {
        // The count has to be set before the video ends, because the rule looks at it then. Counts
        // of 2, 6 and 10 bring the offer up.
        AdsManager::Instance()->AdsCountSinceStart = count;
        publisher->FinishVideo(true);
        tour.WaitFor("StarterPackOffer");
    }

    static GameData& Save() { return SaveManager::currentSave(); }
    static bool Shows(std::string_view path) { return bool(Tour::Find(path)); }
    // The path must lead to a label that can be found at this moment; nothing here checks it.
    static std::string TextOf(std::string_view path) { return Tour::Find(path)->Get<Label>()->text; }
    static int PoliceLevel() { return UnitDataBase::Instance()->GetUnitLevel(UnitType::Melee); }
    static Ref<SkinProgression> PoliceSkin(SkinType skin) {
        return BarracksManager::Instance()->GetSkinProgression(UnitType::Melee, skin);
    }
    static void SetSkinLevel(GameData& save, SkinType skin, int level) {
        save.SkinProgressionData[UnitType::Melee][skin]._currentSkinLevel = level;
    }

    Tour tour{*this, {}};
    FakeRegionalPublisher* regional = nullptr;
    FakePublisher* publisher = nullptr;
};

TEST_F(Menus, AnUpgradeTakesExactlyItsPriceAndNeverMoreThanThereIs) {
    StartAt(12);
    const int level = PoliceLevel();
    const double price = UnitDataBase::Instance()->GetLevelUpPrice(UnitType::Melee);
    const Ref<UIUnitUpgradePanel> panel = UIManager::Instance()->UnitUpgradeUI();
    // One coin short, the request goes straight to the panel, past the button, and must leave both
    // level and coins alone.
    Save().SetCoins(price - 1);
    panel->LevelUp(UnitType::Melee);
    EXPECT_EQ(PoliceLevel(), level);
    EXPECT_EQ(Save().Coins(), price - 1);

    Save().SetCoins(price);
    // The coins were changed in the save behind the menu's back, so the buttons have to be
    // refreshed before Buy can be pressed.
    panel->UpdateButtons(false);
    tour.Press("UpgradePanel/Melee/Buy");
    EXPECT_EQ(TextOf("UpgradePanel/Melee/Level"), fmt::format("等级 {}", level + 1));
    EXPECT_EQ(BarracksManager::Instance()->GetCurrentSkinLevel(UnitType::Melee), 1);
    EXPECT_FALSE(Hand::CanPress(Tour::Find("UpgradePanel/Melee/Buy")));
    EXPECT_EQ(SaveManager::LoadGame().Coins(), 0);
    const auto calls = publisher->TakeCalls();
    // The 12 in the event's name is the level of the game, while the number after it is the new
    // level of the unit.
    EXPECT_THAT(calls, Contains(fmt::format("design Upgrades:Melee:lvl_12 {}", level + 1)));
    EXPECT_THAT(calls, Contains(fmt::format("Sink {} Coins Upgrade Melee", price)));
}

TEST_F(Menus, AVideoPaysOneUpgradeForEachKindBetweenTwoLevelEnds) {
    StartAt(6);
    const int level = PoliceLevel();
    tour.Press("UpgradePanel/Melee/Video");
    // This is the second press on the same button before any video has ended, and another success
    // is reported afterwards. Two presses and two results must still pay a single upgrade.
    Watch("UpgradePanel/Melee/Video");
    regional->FinishVideo(AdResult::Success);
    Wait(2);
    EXPECT_EQ(PoliceLevel(), level + 1);
    EXPECT_FALSE(Shows("UpgradePanel/Melee/Video"));
    EXPECT_TRUE(Shows("UpgradePanel/Range/Video"));

    tour.Press("Play");
    tour.WaitFor("HUD");
    Wait(1);
    // Failing the level is the level end that makes the video available again.
    LevelManager::Instance()->NotifyLevelFailed();
    tour.Press("NoThanks");
    tour.WaitFor("UpgradePanel/Melee/Video");
}

TEST_F(Menus, GemsAndGoldArePaidAfterTheirLastVideoAndSavedAtOnce) {
    StartAt(10);
    tour.Press("Top/Gems/Buy");
    EXPECT_EQ(Time::Scale(), 0);
    for (const char* count : {"1/3", "2/3", "0/3"}) {
        // Checked before each video, this shows that neither the first nor the second one paid
        // anything. The third pays 20 gems and sets the label back to 0/3.
        EXPECT_EQ(Save().Gems(), 0);
        Watch("GemSection/Products/Sack/Buy");
        EXPECT_EQ(TextOf("GemSection/Products/Sack/Buy/Label"), count);
    }
    EXPECT_EQ(SaveManager::LoadGame().Gems(), 20);
    EXPECT_EQ(TextOf("Congratulations/Panel/Gems/Amount"), "20");
    tour.Press("Congratulations/Panel/Ok");

    tour.ScrollTo("CoinSection");
    Watch("CoinSection/Products/Few/Buy");
    // The price card is based on the level before the current one, so the save at level 10 is paid
    // by the reward of level 9. Fractions are cut off and not rounded.
    const double reward = LevelManager::Instance()->economySettings->GetSuccessRewardAtLevel(9);
    EXPECT_EQ(SaveManager::LoadGame().Coins(), std::trunc(reward * 3 * 1.2));
    tour.Press("Congratulations/Panel/Ok");
    tour.Press("Shop/Bar/Back");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Shows("Home"));
}

TEST_F(Menus, GoldSaturatesAtHighLevels) {
    StartAt(70);
    tour.Press("ShopButton");
    // At this level the amount no longer fits an int, so it has to stop at the largest one and not
    // wrap round to a negative number.
    EXPECT_EQ(Tour::Find("CoinSection/Products/Chest/Buy")->Get<ProductButton>()->genCount, INT_MAX);
}

TEST_F(Menus, EachPackPaysWhatItsCardShowsOnceAndThenLeavesTheShop) {
    StartAt(7);
    tour.Press("ShopButton");
    int index = ShopManager::STARTER_PACK_INDEX;
    for (const std::string pack : {"Packs/Starter", "Packs/Dystopian", "Packs/Defender"}) {
        const auto promised = [&](std::string_view item) {
            // The conversion reads the digits at the start of the label and throws if there are
            // none, so a card without a readable amount fails the test.
            return std::stoi(TextOf(fmt::format("{}/Items/{}/Label", pack, item)));
        };
        // The sums are worked out before the purchase, since the save changes with it and the card
        // with its labels disappears.
        const std::tuple expected{Save().Gems() + promised("GEM"), Save().NukeTokens() + promised("NUKE"),
                                  Save().SpecialTokens() + promised("SPECIAL")};
        const auto showcases = Tour::Find(pack)->GetAllInChildren<SkinShowcase>(Search::All);
        // The same purchase is reported twice, as a store may do, and only the first report may
        // pay.
        for (int time = 0; time < 2; ++time) ShopManager::Instance()->NotifyProductPurchaseSucceed(index);
        ++index;

        EXPECT_EQ(std::tuple(Save().Gems(), Save().NukeTokens(), Save().SpecialTokens()), expected) << pack;
        for (const auto& shown : showcases) {
            // A skin on the card is not merely owned after the purchase but also selected for its
            // unit, at level 0.
            EXPECT_EQ(BarracksManager::Instance()->GetCurrentSkinProgression(shown->skin->unitType), shown->skin);
            EXPECT_EQ(BarracksManager::Instance()->GetCurrentSkinLevel(shown->skin->unitType), 0);
        }
        EXPECT_FALSE(Shows(pack));
        tour.Press("Congratulations/Panel/Ok");
    }
    tour.Press("Shop/Bar/Back");
    tour.Press("ShopButton");
    // With all three packs bought, a reopened shop drops the whole section and not just the cards.
    EXPECT_FALSE(Shows("Packs"));
}

TEST_F(Menus, TheBarracksListOwnedSkinsFirstAndTheirDetailsFollowTheSkinShown) {
    StartAt(7, [](GameData& save) { SetSkinLevel(save, SkinType::Ninja, 5); });
    tour.Press("BarracksButton");
    std::vector<std::string> order;
    for (const auto& cell : Tour::Find("Melee/Skins/Content")->Children()) order.push_back(cell->name);
    // Ninja comes second because the save owns it; the skins that are still locked follow the
    // owned ones.
    EXPECT_THAT(order, ElementsAre("Default", "Ninja", "Civil", "AntiRiot", "End"));

    tour.ScrollTo("Melee/Skins/Content/AntiRiot");
    tour.Press("Melee/Skins/Content/AntiRiot");
    EXPECT_EQ(TextOf("Details/Panel/Condition"), "In the Defender Pack");
    // A skin that comes only with a pack has no price and no progress yet, so the details show
    // just the condition for getting it.
    EXPECT_FALSE(Shows("Details/Panel/Buy") || Shows("Details/Panel/Master") || Shows("Details/Panel/Progress"));
    tour.Press("Details/Panel/Close");

    tour.ScrollTo("Melee/Skins/Content/Ninja");
    tour.Press("Melee/Skins/Content/Ninja");
    // Level 5 is in the second tier, which began at level 3, and lies two levels into it. The dots
    // and the label have to agree with that.
    EXPECT_TRUE(Shows("Details/Panel/Master") && Shows("Progress/Bar/Dots/2") && !Shows("Progress/Bar/Dots/3"));
    EXPECT_EQ(TextOf("Progress/Bar/Current/Label"), "2");
    tour.Press("Details/Panel/Equip");
    EXPECT_EQ(BarracksManager::Instance()->GetCurrentSkinType(UnitType::Melee), SkinType::Ninja);
    tour.Press("Melee/Skins/Content/Ninja");
    EXPECT_EQ(TextOf("Details/Panel/Equip/Label"), "使用中");
}

TEST_F(Menus, APreviewSpinsUnderTheFinger) {
    StartAt(7);
    tour.Press("BarracksButton");
    Wait(1);
    const Ref<Object> pivot = Tour::Find("Melee/Stage/Tilt/Pivot");
    const Vec3 facing = pivot->Forward();
    const Vec2 middle = Tour::Find("Melee/Stage")->Get<Rect>()->ScreenArea().Center();
    tour.player.hand.Drag(middle, middle + Vec2(60, 0));
    // Turning must reuse the model on the stage: a second child would mean that the drag had added
    // another one.
    EXPECT_EQ(pivot->ChildCount(), 1);
    EXPECT_GT(Angle(facing, pivot->Forward()), 20);
}

TEST_F(Menus, QueuedNewSkinsAreShownOneAfterTheOther) {
    StartAt(7);
    const Ref<Screen_Upgrade> home = UIManager::Instance()->Screens().upgradeScreen;
    const SkinList& skins = BarracksManager::Instance()->GetSkinProgressions(UnitType::Melee);
    // The skins are only queued here. The call after the loop brings up the first, and each press
    // on Continue must lead to the next in the order of queuing.
    for (int i : {1, 2, 3}) home->NotifySkinProgressionUnlocked(skins.at(i).second);
    home->TryDisplaySkinPopup();
    for (int i : {1, 2, 3}) {
        EXPECT_EQ(TextOf("Unlock_Barracks/Skin"), skins[i].second->uiName);
        tour.Press("Unlock_Barracks/Continue");
        Wait(0.5f);
    }
    EXPECT_FALSE(Shows("Unlock_Barracks"));
}

TEST_F(Menus, TheDetailsOfASkinDoNotOutlastTheBarracks) {
    StartAt(7);
    const GameScreens& screens = UIManager::Instance()->Screens();
    UIManager::Instance()->DisplayScreen(screens.barracksScreen);
    screens.barracksScreen->detailsPopup->Init(PoliceSkin(SkinType::Civil));
    // The screen changes while the details are still open, without a press on their close button.
    // On the return they must not be there any more.
    UIManager::Instance()->DisplayUpgradeScreen();
    Wait(1);
    UIManager::Instance()->DisplayScreen(screens.barracksScreen);
    EXPECT_FALSE(Shows("Barracks/Details"));
}

TEST_F(Menus, ThePlainPopupsShowASkinAndHandOverToTheHomeScreen) {
    StartAt(7);
    const Ref<Screen_Upgrade> home = UIManager::Instance()->Screens().upgradeScreen;
    // Setting the inherited component to null removes it, and UILevelUp takes its place on the
    // same layout. The Continue button then needs a handler of its own, which names the component
    // on its parent.
    const auto plain =
        Make(R"({"extends": "templates/meta/barracks/tier_up", "name": "Plain", "UISkinTierDetailPopup": null,
        "UILevelUp": {"levelText": "Tier/Label", "image": "Tier/Icon", "unitGrade": "Grade", "unitTransform": "Stage/Tilt/Pivot"},
        "children": {"Continue": {"UIButton": {"OnClick": ["..:UILevelUp.Close"]}}}})",
             home->Owner().Parent());
    // Tiers count from 0 in the data and from 1 on the screen, so index 1 has to read "Tier 2".
    plain->Get<UILevelUp>()->PopLevelUp(PoliceSkin(SkinType::Civil)->unitTierDatas.at(1));
    EXPECT_EQ(TextOf("Plain/Tier/Label"), "Tier 2");
    EXPECT_EQ(plain->Find("Stage/Tilt/Pivot")->ChildCount(), 1);
    tour.Press("Plain/Continue");
    Wait(0.5f);
    EXPECT_FALSE(plain->IsActive());
    EXPECT_EQ(plain->Find("Stage/Tilt/Pivot")->ChildCount(), 0);

    std::string layout = Assets::ReadFile("templates/meta/barracks/details.json").value();
    // Adding "Unlock" after the first occurrence of the name turns the component into
    // SkinDetailsPopupUnlock and leaves the rest of the layout as it is. The name has to occur in
    // the template for the position to make sense.
    layout.insert(layout.find("SkinDetailsPopup") + std::strlen("SkinDetailsPopup"), "Unlock");
    const auto details = Make(layout, home->Owner().Parent())->Get<SkinDetailsPopupUnlock>();
    // A new skin is queued before the details open, so that closing them has something to hand
    // over: the home screen must then show Ninja, not the skin whose details were open.
    home->NotifySkinProgressionUnlocked(PoliceSkin(SkinType::Ninja));
    details->Init(PoliceSkin(SkinType::Default));
    details->Close();
    Wait(0.5f);
    EXPECT_FALSE(details->Owner().IsActive());
    EXPECT_EQ(TextOf("Unlock_Barracks/Skin"), PoliceSkin(SkinType::Ninja)->uiName);
}

TEST_F(Menus, AnUpgradePageBringsTheCountersUpToDateWhenItStarts) {
    StartAt(7);
    // The coins are set in the save alone, so the counter can show them only if the new components
    // refresh it as they start. The fraction is cut off, not rounded up to 1235.
    Save().SetCoins(1234.9);
    Make(R"({"UnitUpgradeUI": {}, "UnitUpgradeCard": {}, "PurchaseManager": {}})");
    Step();
    EXPECT_EQ(UIManager::Instance()->Screens().shopScreen->txtCoins->Value, 1234);
}

TEST_F(Menus, APublisherVideoPaysItsCallerAndAFailedOneNothing) {
    StartAt(7);
    const int level = PoliceLevel();
    const double gems = Save().Gems();
    const GameScreens& screens = UIManager::Instance()->Screens();
    const auto card = Tour::Find("UpgradePanel/Melee")->Get<UIUpgradeButton>();
    const auto freeGems = screens.shopScreen->Owner().GetInChildren<FreeGemsButton>(Search::All);
    const auto gift = screens.shopScreen->Owner().Parent()->GetInChildren<PopupGift>(Search::All);
    gift->DisplayPopup();
    // The failure comes first for each caller, so a payment made by mistake would show in the
    // totals below: the level must rise by exactly one and the tickets must come to exactly 2.
    for (IRewardedVideoCaller* caller : std::initializer_list<IRewardedVideoCaller*>{&*card, &*freeGems, &*gift}) {
        caller->OnRewardedVideoFailed();
        caller->OnRewardedVideoEnded({}, {});
    }
    EXPECT_EQ(PoliceLevel(), level + 1);
    EXPECT_GT(Save().Gems(), gems);
    EXPECT_EQ(Save().Tickets(), 2);
}

TEST_F(Menus, ClosingTheTierPopupDuringItsSequenceLeavesNoModel) {
    StartAt(7);
    BarracksManager::Instance()->TierUpSkin(UnitType::Melee);
    const Ref<Object> pivot = Tour::Find("TierUp/Stage/Tilt/Pivot");
    EXPECT_EQ(TextOf("TierUp/Tier/Label"), "Tier 2");
    Step(2);
    // The press goes straight to the hand, two frames into the sequence, to catch the popup before
    // it has finished. The wait afterwards gives leftover steps of the sequence time to run, and
    // none of them may put a model on the stage.
    ASSERT_TRUE(tour.player.hand.Press(Tour::Find("TierUp/Continue")));
    Wait(2);
    EXPECT_EQ(pivot->ChildCount(), 0);
}

// Declared ahead because the struct below takes it in a function pointer, while the class itself
// is parameterised by that struct.
class PopupsInALevel;

/// Popups that open without a tap while a level is under way, and the moment at which the first of them opens.
struct UnbiddenPopups {
    const char* name;
    // A plain function pointer is enough for the lambdas in the table, which capture nothing and
    // get the test as their argument.
    void (*bringUp)(PopupsInALevel& test);
    /// Each popup in turn, and the button that closes it or hands it over to the next.
    std::vector<std::pair<std::string, std::string>> popups;
    // True if the first popup opens after Play but before the level counts as running; the shared
    // test checks it to prove that the popup came at the intended moment.
    bool inLeadIn;
};

// GoogleTest uses this to print a parameter by its name instead of its bytes.
void PrintTo(const UnbiddenPopups& popups, std::ostream* out) { *out << popups.name; }

// Menus is already a fixture, so the parameter comes from the interface alone. The using
// declarations make two protected members public, because the lambdas in the table stand outside
// the class.
class PopupsInALevel : public Menus, public testing::WithParamInterface<UnbiddenPopups> {
public:
    using Menus::PressAtOnce;
    using Menus::tour;

    /// A video on the home screen that brings the starter pack up half a second later.
    void WatchTheSecondVideo() {
        ASSERT_TRUE(tour.player.ReachHome());
        AdsManager::Instance()->AdsCountSinceStart = 2;
        publisher->FinishVideo(true);
    }

    /// The crate's video, with the energy used up mid-fight, brings the starter pack up.
    void PayTheSecondVideoInAFight() {
        AdsManager::Instance()->AdsCountSinceStart = 1;  // a crate of an earlier level was paid for
        ASSERT_TRUE(tour.player.PlayUntil(playtest::IsLevelRunning, 30));
        playtest::RunOutOfEnergy(tour);
        tour.TapInWorld("crate/Body/Package/Offer");
        // The game itself has to raise the count from 1 to 2 when the crate's video is asked for.
        // Ending the video earlier would let the rule see a 1, which brings no pack.
        ASSERT_TRUE(WaitUntil([] { return AdsManager::Instance()->AdsCountSinceStart == 2; }));
        publisher->FinishVideo(true);
    }

    /// A video for a level-up that raises the police a tier pays once Play has been pressed.
    void LevelUpByAVideoAfterPlay() {
        // The order matters: the video is asked for on the home screen, but its success is
        // reported after Play, so the tier popup falls into the lead-in.
        tour.Press("UpgradePanel/Melee/Video");
        PressAtOnce("Play");
        regional->FinishVideo(AdResult::Success);
    }

    /// Its three videos win the pack, and its congratulations follow.
    void WinThePack() {
        // The condition ends the loop early if the offer has gone, since Watch would then look for
        // a button that is no longer there.
        for (int video = 0; video < 3 && Shows("StarterPackOffer"); ++video) Watch("StarterPackOffer/Panel/Buy");
    }
};

// The popups of a row are listed in the order in which they must appear, starting with the first
// that opens once the set-up is done. Popups that the set-up closes itself are left out, such as
// the pack in the second row.
const UnbiddenPopups UNBIDDEN[] = {
    {"StarterPackInTheLeadIn",
     [](PopupsInALevel& self) {
         self.WatchTheSecondVideo();
         // Play is pressed in the half second before the pack opens, so the offer arrives when the
         // level is already on its way.
         self.PressAtOnce("Play");
     },
     {{"StarterPackOffer", "StarterPackOffer/Panel/Close"}, {"GiftOffer", "GiftOffer/Panel/Buttons/Collect"}},
     true},
    {"GiftInTheLeadIn",
     [](PopupsInALevel& self) {
         self.WatchTheSecondVideo();
         self.tour.WaitFor("StarterPackOffer");
         self.tour.Press("StarterPackOffer/Panel/Close");
         self.PressAtOnce("Play");
     },
     {{"GiftOffer", "GiftOffer/Panel/Buttons/Collect"}},
     true},
    {"TierUpInTheLeadIn",
     [](PopupsInALevel& self) { self.LevelUpByAVideoAfterPlay(); },
     {{"TierUp", "TierUp/Continue"}},
     true},
    {"StarterPackMidFight",
     [](PopupsInALevel& self) { self.PayTheSecondVideoInAFight(); },
     {{"StarterPackOffer", "StarterPackOffer/Panel/Close"}, {"GiftOffer", "GiftOffer/Panel/Buttons/Collect"}},
     false},
    {"CongratulationsForThePackWonMidFight",
     [](PopupsInALevel& self) {
         self.PayTheSecondVideoInAFight();
         self.tour.WaitFor("StarterPackOffer");
         // The pack is won within the set-up, which makes the congratulations the first popup to
         // be checked.
         self.WinThePack();
     },
     {{"Congratulations", "Congratulations/Panel/Ok"}, {"GiftOffer", "GiftOffer/Panel/Buttons/Collect"}},
     false},
};

TEST_P(PopupsInALevel, HoldTheLevelFromTheirOpeningUntilTheLastCloses) {
    const UnbiddenPopups& unbidden = GetParam();
    StartAt(7, [](GameData& save) {
        // The gift must still be due, or the rows that expect it after the pack would wait in
        // vain.
        save.giftTicketAlreadyGiven = false;
        SetSkinLevel(save, SkinType::Default, 2);  // a level short of the next tier
    });
    // The watch lives until the test ends and reports as errors what it sees, which the last check
    // then expects to be none.
    const playtest::ClockWatch watch(*this);
    unbidden.bringUp(*this);
    for (const auto& [popup, close] : unbidden.popups) {
        SCOPED_TRACE(popup);
        ASSERT_TRUE(tour.WaitFor(popup));
        // Comparing addresses singles out the first row entry. This works because the loop binds
        // to the entries by reference and not to copies.
        if (&popup == &unbidden.popups.front().first) {
            EXPECT_EQ(playtest::IsLevelRunning(), !unbidden.inLeadIn) << "it opened at another moment";
        }
        Step();  // a video's reward pays between frames, and the next frame is under way
        const float shown = Time::Now();
        Wait(3);
        // Waiting passes real time, but game time must not move at all, so the two readings are
        // compared exactly.
        EXPECT_EQ(Time::Now(), shown) << "the level went on under the popup";
        // A popup without such a group passes; with one, it must have become fully opaque although
        // the game clock stands still.
        if (const auto group = Tour::Find(popup)->Get<CanvasGroup>()) {
            EXPECT_EQ(group->alpha, 1) << "it never showed";
        }
        EXPECT_TRUE(LevelManager::Instance()->IsUnderway()) << "the level ended under the popup";
        tour.Press(close);
        Wait(0.1f);
    }
    ASSERT_TRUE(WaitUntil(playtest::IsLevelRunning, 2));
    // The level must run at its normal pace and not merely start again: one second of waiting has
    // to bring more than 0.9 seconds of game time.
    const float resumed = Time::Now();
    Wait(1);
    EXPECT_GT(Time::Now(), resumed + 0.9f) << "the level did not go on at its pace";
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// GoogleTest builds the test names from these strings, so each has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, PopupsInALevel, testing::ValuesIn(UNBIDDEN),
                         [](const auto& info) { return std::string(info.param.name); });

// The watch takes its readings from the screen and the presses: a panel that the game does not know as a cover is seen
// over a level that Play started, and not over the home screen.
TEST_F(Menus, TheClockWatchSeesWhatCoversTheStreetOfALevelThatPlayStarted) {
    StartAt(7);
    const playtest::ClockWatch watch(*this);
    const Ref<Object> canvas = UIManager::Instance()->Screens().upgradeScreen->Owner().Parent();
    const Ref<Object> panel = Make(R"({"name": "Plain", "extends": "templates/ui/dimmer"})", canvas);
    Wait(1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "the home screen is no level";
    // The panel is hidden while Play is pressed and shown again once the level runs, so the single
    // report expected below can only come from the level.
    panel->SetActive(false);
    ASSERT_TRUE(tour.player.PlayUntil(playtest::IsLevelRunning, 30));
    panel->SetActive(true);
    Wait(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("game time ran on behind GameUI/Canvas/Plain, at level 7")));
}

TEST_F(Menus, TheStarterPackFollowsTheSecondAndSixthVideoAndTheGiftOnlyTheFirstOffer) {
    StartAt(7, [](GameData& save) { save.giftTicketAlreadyGiven = false; });
    for (int video = 1; video <= 6; ++video) {
        AdsManager::Instance()->AdsCountSinceStart = video;
        publisher->FinishVideo(true);
        // The wait is a little longer than the half second after which an offer opens, so a
        // missing popup really is missing and not just late.
        Wait(0.6f);
        ASSERT_EQ(Shows("StarterPackOffer"), video == 2 || video == 6) << video;
        if (!Shows("StarterPackOffer")) continue;
        // The offer has only just begun, so a little less than 360 minutes are left and the
        // minutes already read 359.
        EXPECT_THAT(TextOf("StarterPackOffer/Panel/TimeLeft"), StartsWith("Time left: 359 m "));
        tour.Press("StarterPackOffer/Panel/Close");
        Wait(0.6f);
        ASSERT_EQ(Shows("GiftOffer"), video == 2);
        if (video != 2) continue;
        // Both buttons are pressed before the video ends. The gift must pay only once, so one
        // ticket is expected in the end.
        tour.Press("GiftOffer/Panel/Buttons/Video");
        tour.Press("GiftOffer/Panel/Buttons/Collect");
        regional->FinishVideo(AdResult::Success);
    }
    EXPECT_EQ(Save().Tickets(), 1);

    ASSERT_TRUE(Shows("StarterPackButton"));
    // One frame of a quarter second sets the length that each update below takes off the offer.
    // Calling the update by itself uses up the whole time without playing hours of frames.
    Step(1, 0.25f);
    for (float seconds = 0; seconds < StarterPackManager::OFFER_SECONDS; seconds += 0.25f) {
        StarterPackManager::Instance()->UpdateStarterPackTimeLeft();
    }
    UIManager::Instance()->DisplayUpgradeScreen();
    StarterPackManager::Instance()->DisplayStarterPackPopup();
    EXPECT_FALSE(Shows("StarterPackButton") || Shows("StarterPackOffer"));
}

TEST_F(Menus, AGiftThatWasNotTakenComesAfterTheNextPackAndOnlyOnce) {
    // Each entry describes a way to miss the gift after the pack was closed, and ends on the home
    // screen of a running game, where the next video can be shown.
    const std::pair<const char*, std::function<void()>> missed[] = {
        {"a restart without a save while the gift is up, after the lead-in's save",
         [this] {
             PressAtOnce("Play");
             tour.WaitFor("GiftOffer");
             // Nothing is saved between the gift's opening and the restart, so the new launch has
             // only the save from the lead-in. That save must not record the gift as taken.
             Restart();
             Launch();
         }},
        {"a scene change before the gift shows",
         [this] {
             // The home screen is left before the short delay of the gift is over, so the gift
             // never gets to show itself.
             PressAtOnce("EndlessButton");
             tour.Press("EndlessMenu/Top/Back");
             tour.WaitFor("Home");
         }},
    };
    // Every run starts on a fresh save with the gift still due. Counts 2, 6 and 10 stand for three
    // offers: the gift is missed after the first, taken after the second and must stay away after
    // the third.
    const auto missAndTake = [this](const std::function<void()>& miss) {
        StartAt(7, [](GameData& save) { save.giftTicketAlreadyGiven = false; });
        OpenThePackByVideo(2);
        tour.Press("StarterPackOffer/Panel/Close");
        miss();
        OpenThePackByVideo(6);
        tour.Press("StarterPackOffer/Panel/Close");
        ASSERT_TRUE(WaitUntil([] { return Shows("GiftOffer"); }, 1)) << "the next pack brought no gift";
        tour.Press("GiftOffer/Panel/Buttons/Collect");
        EXPECT_EQ(SaveManager::LoadGame().Tickets(), 1);

        OpenThePackByVideo(10);
        tour.Press("StarterPackOffer/Panel/Close");
        Wait(0.6f);
        EXPECT_FALSE(Shows("GiftOffer")) << "a gift taken came again";
        EXPECT_EQ(Save().Tickets(), 1);
    };
    for (const auto& [name, miss] : missed) {
        SCOPED_TRACE(name);
        missAndTake(miss);
    }
}

}  // namespace

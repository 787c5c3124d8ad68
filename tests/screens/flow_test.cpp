/*
 * Loads the game scene and checks what its screens show, pay and save. A test calls StartAt to
 * store a save, provide fake publishers and load the scene, then usually Play to get a level
 * running; after that it ends the level through LevelManager or presses objects by their scene
 * path. The test decides with FinishVideo when a video ends and how. Stored data survives a
 * restart, so a second StartAt acts as the next run of the game.
 */
#include "battle/catalogue/unit_data_base.h"
#include "battle/units/unit.h"
#include "kit/save/save_manager.h"
#include "kit/timers/time_manager.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_manager.h"
#include "level/town/level_handler.h"
#include "level/town/town_generator.h"
#include "meta/offers/starter_pack_manager.h"
#include "meta/skins/barracks_manager.h"
#include "meta/skins/skin_progression.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/run_state.h"
#include "platform/storage.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "playtest/tour/tour.h"
#include "screens/effects/floating_text.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/popup_sign.h"
#include "screens/home/screen_upgrade.h"
#include "screens/hud/energy_slider.h"
#include "screens/hud/spawn_sign_ui.h"
#include "screens/hud/ui_unit_shop_reforged.h"
#include "screens/rating/rating_manager.h"
#include "screens/rating/rating_popup.h"
#include "screens/results/spin_wheel.h"
#include "screens/widgets/ui_level_slider.h"
#include "support/fake_services.h"
#include "support/test_world.h"

using namespace Vostrel;
using playtest::Hand;
using playtest::Tour;
using testing::Contains;

namespace {

/// The game's own scene, with scripted publishers.
class ScreenFlow : public TestWorld {
public:
    // The order is fixed: the save and the publishers have to be in place before the scene that
    // uses them loads. Restart keeps stored preferences, so a test may set one before this call.
    void StartAt(int level) {
        Restart();
        GameData& save = SaveManager::LoadGame();
        save.SetLevel(level);
        save.haveCompleteUpgradeTutorial = save.haveRetryTutorialLevel = save.giftTicketAlreadyGiven = true;
        save.haveDoneNukeTutorial = save.haveDoneSWATTutorial = true;
        SaveManager::SaveGame();
        regional = &Provide<RegionalPublisher, FakeRegionalPublisher>();
        publisher = &Provide<Publisher, FakePublisher>();
        Instantiate(Assets::Load<Template>("templates/managers/bridge"));
        LoadScene("Game");
        Wait(0.7f);
    }

    // Waits up to 3 seconds for the object to become pressable and reports its path if it does
    // not. A failed ASSERT leaves this method alone, not the calling test, which carries on with
    // its next step.
    void Press(std::string_view path) {
        ASSERT_TRUE(WaitUntil([path] { return Hand::CanPress(Tour::Find(path)); }, 3)) << path;
        Wait(0.6f);
        hand.Press(Tour::Find(path));
    }

    // Fits levels that start by themselves after the press. Level 15 stops at a new enemy until
    // Continue, so its test presses the button directly.
    void Play() {
        Press("Play");
        ASSERT_TRUE(WaitUntil([] { return Level().IsLevelStarted; }));
    }

    // The wheel is stopped first, because a running one would turn the arrow off this angle.
    static void PointArrow(float degrees) {
        Scenes::Find<SpinWheel>()->StopWheel();
        Tour::Find("Wheel/Arrow")->SetRotation(Euler(0, 0, degrees));
    }

    // Home is asked first and wins over the others. Result screens come before the HUD in the
    // list, so a HUD still visible behind one does not hide it. With none shown the string is
    // empty.
    static std::string ScreenShown() {
        if (Shown("Home")) return Shown("UpgradePanel") ? "full home" : "first home";
        for (const char* screen : {"Victory", "Defeat", "HUD", "NewEnemy"}) {
            if (Shown(screen)) return screen;
        }
        return {};
    }

    static bool Shown(std::string_view path) { return bool(Tour::Find(path)); }
    static std::string Text(std::string_view path) { return Tour::Find(path)->Get<Label>()->text; }
    static LevelManager& Level() { return *LevelManager::Instance(); }
    static GameData& Save() { return SaveManager::currentSave(); }
    // Adds the difference, so going from 130 to 100 adds -30 and the listeners to energy changes
    // still run.
    static void SetEnergy(int value) { GameManager::Instance()->AddEnergy(value - LevelManager::CurrentEnergy()); }
    static int PriceOf(UnitType type) { return UnitDataBase::Instance()->GetInGamePrice(type); }

    Hand hand{*this};
    FakeRegionalPublisher* regional = nullptr;
    FakePublisher* publisher = nullptr;
};

// Covers both sides of the levels where the flow changes. A win or loss at 3 returns to the first
// home, at 4 it opens a result screen; a retry skips the result and shows the full home from 5.
TEST_F(ScreenFlow, TheEndOfALevelLeadsToTheScreenOfItsNumber) {
    const struct {
        int level;
        void (LevelManager::*end)();
        const char* screen;
    } cases[] = {
        {3, &LevelManager::NotifyLevelComplete, "first home"}, {4, &LevelManager::NotifyLevelComplete, "Victory"},
        {3, &LevelManager::NotifyLevelFailed, "first home"},   {4, &LevelManager::NotifyLevelFailed, "Defeat"},
        {4, &LevelManager::NotifyLevelRetry, "first home"},    {5, &LevelManager::NotifyLevelRetry, "full home"},
    };
    for (const auto& [level, end, screen] : cases) {
        StartAt(level);
        Play();
        EXPECT_EQ(Text("HUD/Top/Level/Label"), fmt::format("关卡{}", level));
        const double coins = Save().Coins();
        (Level().*end)();
        EXPECT_EQ(ScreenShown(), screen) << level;
        EXPECT_EQ(Save().Coins() > coins, !Shown("Home")) << "only the result screens pay";
        EXPECT_EQ(Shown("Welcome/Won"), level == 3 && end == &LevelManager::NotifyLevelComplete);
        EXPECT_EQ(Shown("Welcome/Lost"), level == 3 && end == &LevelManager::NotifyLevelFailed);
    }
}

TEST_F(ScreenFlow, HomeShowsTheLevelAndStartsItOnce) {
    StartAt(17);
    EXPECT_EQ(Text("Home/Level/Label"), "关卡 17");
    EXPECT_TRUE(Shown("Pips/7/On"));
    EXPECT_FALSE(Shown("Pips/8/On"));

    regional->TakeCalls();
    // Calls the handler twice within one frame; Press would let time pass between the clicks, and
    // the second might no longer find the button.
    UIManager::Instance()->Screens().upgradeScreen->ClickPlay();
    UIManager::Instance()->Screens().upgradeScreen->ClickPlay();
    EXPECT_THAT(regional->TakeCalls(), Contains("started 17").Times(1));
    EXPECT_TRUE(WaitUntil([] { return Level().IsLevelStarted; }));
}

TEST_F(ScreenFlow, ANewEnemyHoldsTheLevelUntilContinue) {
    StartAt(15);
    Press("Play");
    Wait(2);
    EXPECT_TRUE(Shown("Stage/MolotovThrower"));
    EXPECT_FALSE(Shown("Stage/StoneThrower"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Level().IsLevelStarted);

    Press("Continue");
    EXPECT_TRUE(WaitUntil([] { return Level().IsLevelStarted; }, 1));
    EXPECT_EQ(ScreenShown(), "HUD");
}

TEST_F(ScreenFlow, OnlyTheHudsControlsStopThePointer) {
    StartAt(6);
    Play();
    // Probes 32 rows of 11 points, the area where strokes have to reach the street.
    for (int y = 220; y < 860; y += 20) {
        for (int x = 120; x <= 420; x += 30) EXPECT_FALSE(Pointer::HitAt(Vec2(x, y))) << x << ", " << y;
    }
}

// The win has already paid one reward and one gem. A claim at x3 adds the two that are missing,
// which gives reward * 3 coins, 3 gems and a reported source of 2 gems.
TEST_F(ScreenFlow, AClaimPaysTheSectorOfTheClickOnce) {
    StartAt(6);
    Play();
    Level().NotifyLevelComplete();
    const double reward = Level().LevelRewardWon;
    EXPECT_EQ(Save().Coins(), reward);
    EXPECT_EQ(Save().Gems(), 1);
    EXPECT_THAT(regional->TakeCalls(), Contains("finished 6"));
    EXPECT_FALSE(Shown("NoThanks"));

    Wait(1);
    PointArrow(180);
    Press("Claim");
    regional->FinishVideo(AdResult::Failed);
    EXPECT_EQ(Save().Coins(), reward);

    const Ref<Button> claim = Tour::Find("Claim")->Get<Button>();
    Press("Claim");
    // Claim can still be pressed while its video is pending, so neither this second click nor the
    // second success may pay again.
    Press("Claim");
    // Moves the arrow after the click, so a multiplier read when the video ends, instead of at the
    // click, would show in the sums.
    PointArrow(0);
    regional->FinishVideo(AdResult::Success);
    regional->FinishVideo(AdResult::Success);
    EXPECT_TRUE(WaitUntil([] { return Shown("Home"); }, 3));
    EXPECT_EQ(SaveManager::LoadGame().Coins(), reward * 3);
    EXPECT_EQ(Save().Gems(), 3);
    EXPECT_TRUE(claim->IsInteractable());
    EXPECT_THAT(publisher->TakeCalls(), Contains("Source 2 Gems SpinWheel RV Level : 6").Times(1));
}

TEST_F(ScreenFlow, AClaimIsSavedAsItsVideoPays) {
    StartAt(6);
    Play();
    Level().NotifyLevelComplete();
    const double reward = Level().LevelRewardWon;
    Wait(1);
    PointArrow(0);
    Press("Claim");
    // No frame runs between the payment and the restart, so what is loaded below was stored inside
    // the video's callback.
    regional->FinishVideo(AdResult::Success);
    Restart();  // as a kill would, before the next frame
    const GameData& loaded = SaveManager::LoadGame();
    EXPECT_GT(loaded.Coins(), reward) << "the claim was lost";
    // Holds for any multiplier, which this test does not fix: the win pays one reward and one gem,
    // and x3, for instance, raises them to three of each.
    EXPECT_EQ(loaded.Coins(), reward * loaded.Gems()) << "the coins and gems of one multiplier";
}

TEST_F(ScreenFlow, AVideoThatPaysAfterNoThanksPaysNothing) {
    StartAt(6);
    Play();
    Level().NotifyLevelComplete();
    const double reward = Level().LevelRewardWon;
    ASSERT_TRUE(WaitUntil([] { return Shown("NoThanks"); }, 5));
    Press("Claim");
    // Leaving while the video is pending gives up the claim; the success that follows must not add
    // to the win's own coins and single gem.
    Press("NoThanks");
    regional->FinishVideo(AdResult::Success);
    Wait(1);
    EXPECT_EQ(SaveManager::LoadGame().Coins(), reward);
    EXPECT_EQ(Save().Gems(), 1);
}

TEST_F(ScreenFlow, WithoutAVideoALossLeavesOnlyNoThanks) {
    StartAt(4);
    Play();
    regional->videosReady = false;
    Level().NotifyLevelFailed();
    EXPECT_FALSE(Shown("Claim"));
    EXPECT_THAT(regional->TakeCalls(), Contains("failed 4"));
    Press("NoThanks");
    EXPECT_EQ(ScreenShown(), "full home");
    EXPECT_EQ(SaveManager::LoadGame().Coins(), 10);
    EXPECT_EQ(Save().Gems(), 0);
}

TEST_F(ScreenFlow, TheWheelPaysWhatItsLabelsSay) {
    StartAt(6);
    Play();
    Level().NotifyLevelFailed();
    Wait(1);
    const Ref<SpinWheel> wheel = Scenes::Find<SpinWheel>();
    const auto labels = wheel->Owner().GetAllInChildren<Label>();
    ASSERT_EQ(labels.size(), 8u);
    for (const Ref<Label>& label : labels) {
        // Turns the arrow to the label's direction from the centre: a label straight above gives 0
        // degrees, one straight below 180. The multiplier read there has to match the printed
        // text.
        PointArrow(SignedAngle(UP, label->Owner().LocalPosition(), FORWARD));
        EXPECT_EQ(label->text, fmt::format("x{}", wheel->GetSpinCurrentMultiplier())) << label->Owner().name;
    }
}

TEST_F(ScreenFlow, TheSignInPaysOnceADayAndStartsItsCycleAgain) {
    // The stored number counts the days taken: 4 marks Day4 and leaves the fifth to be claimed.
    // Claiming it closes the cycle and the count returns to 0.
    Preferences::SetInt("SignDay", 4);
    StartAt(6);
    Press("SignInButton");
    EXPECT_TRUE(Shown("Day4/Taken"));
    EXPECT_FALSE(Shown("Day5/Taken"));
    const Ref<PopupSign> popup = Scenes::Find<PopupSign>();
    Press("Double");
    regional->FinishVideo(AdResult::Success);
    // Claims again directly after the doubled claim; the 80 gems read below must come from the
    // first one alone.
    popup->OnClickGet();
    EXPECT_EQ(popup->signDay(), 0);

    StartAt(6);
    EXPECT_EQ(Save().Gems(), 80);
    EXPECT_FALSE(Shown("SignInButton"));

    now = now + DateTime::DAY;
    // A stored day far beyond the cycle must still lead to a claimable day, here one worth 10
    // gems: 80 + 10 = 90.
    Preferences::SetInt("SignDay", 99);
    StartAt(6);
    Press("SignInButton");
    Press("Take");
    EXPECT_EQ(Save().Gems(), 90);
    EXPECT_FALSE(Shown("SignInButton"));
}

TEST_F(ScreenFlow, TheSoundSettingOutlivesTheRun) {
    StartAt(6);
    Press("SettingsButton");
    Wait(0.6f);
    hand.Tap(Tour::Find("Sound/Switch")->Get<Rect>()->ScreenArea().Center());
    Step();
    EXPECT_TRUE(AudioListener::IsPaused());
    EXPECT_EQ(SoundGroups::VoiceCount("ToggleOff"), 1) << "the switch clicks as it turns the sound off";

    StartAt(6);
    EXPECT_TRUE(AudioListener::IsPaused());
    Press("SettingsButton");
    Step();
    EXPECT_TRUE(Shown("Sound/Switch/Off"));
    EXPECT_TRUE(Shown("Vibration/Switch/On"));

    hand.Tap(Tour::Find("Sound/Switch")->Get<Rect>()->ScreenArea().Center());
    Step();
    EXPECT_FALSE(AudioListener::IsPaused());
    EXPECT_EQ(SoundGroups::VoiceCount("ToggleOn"), 1) << "the switch clicks as it turns the sound on";
}

TEST_F(ScreenFlow, APopupLeavesTheGamePausedUnlessToldOtherwise) {
    StartAt(6);
    const Ref<RatingPopup> popup = Scenes::Find<RatingPopup>();
    popup->OpenPopup();
    EXPECT_FALSE(Shown("Canvas/Overlay"));
    // Passing false leaves the time scale at 0, so such a caller has to start time again itself.
    popup->ClosePopup(false);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Shown("Canvas/Overlay"));

    popup->OpenPopup();  // during the outro, which must not hide it
    Wait(1);
    Press("Rate");
    Wait(1);
    EXPECT_TRUE(Save().haveRateTheGame);
    EXPECT_FALSE(Shown("Rating/Popup"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ScreenFlow, AReviewIsDueAtLevel12AndThenEvery15FromLevel18) {
    StartAt(6);
    Play();
    std::vector<int> due;
    for (int level = 7; level < 40; ++level) {
        Save().SetLevel(level);
        Level().OnLevelStart();
        // Reads the flag and clears it in one go, so a review due at one level is not counted
        // again at the next.
        if (std::exchange(RatingManager::IS_WAITING_FOR_REVIEW(), false)) due.push_back(level);
    }
    EXPECT_EQ(due, (std::vector{12, 18, 33}));
}

TEST_F(ScreenFlow, TheEnergyBarShowsABonusAndAsksForEnergyOnce) {
    StartAt(2);
    Play();
    const Ref<EnergySlider> bar = UIManager::Instance()->energySlider;
    const Ref<Slider> bonus = Tour::Find("Track/Bonus")->Get<Slider>();
    GameManager::Instance()->SetStartMoney(100);
    // The bonus is the energy above the start amount, capped at 100: 130 - 100 = 30, 250 - 100 =
    // 150 cut to 100, and 0 at the start amount itself. The main bar stays full in all three.
    for (const auto& [energy, bonusShown] : {std::pair{130, 30}, {250, 100}, {100, 0}}) {
        SetEnergy(energy);
        Step();
        EXPECT_EQ(bonus->Value(), bonusShown);
        EXPECT_EQ(bar->RelativeEnergy(), 1);
    }

    int asked = 0;
    EnergySlider::playerNeedEnergy.Add(this, [&asked] { ++asked; });
    const int cheapest = EnergySlider::GetMinShopPrice();
    ASSERT_LT(cheapest, 30);
    // These four values ask once in total, although the energy drops below the cheapest price
    // twice. Stopping at exactly that price and then falling to 0 asks a second time.
    for (const int energy : {cheapest - 1, 0, 50, 0}) SetEnergy(energy);
    EXPECT_EQ(asked, 1);
    for (const int energy : {cheapest, 0}) SetEnergy(energy);
    EXPECT_EQ(asked, 2);
}

TEST_F(ScreenFlow, TheUnitBarOffersWhatTheEnergyCovers) {
    StartAt(2);
    Play();
    Wait(0.5f);
    std::vector<UnitType> selected;
    UIManager::Instance()->UnitShopUI()->UnitSelect.Add(this, [&](UnitType type) { selected.push_back(type); });
    const auto canPress = [](const char* card) { return Hand::CanPress(Tour::Find(fmt::format("UnitBar/{}", card))); };

    // One short of the price of Range, yet enough for Barrier, which becomes pressable once Melee
    // takes over the selection.
    SetEnergy(PriceOf(UnitType::Range) - 1);
    EXPECT_FALSE(canPress("Barrier")) << "it is selected";
    EXPECT_FALSE(canPress("Range"));
    Press("UnitBar/Melee");
    EXPECT_TRUE(canPress("Barrier"));
    EXPECT_FALSE(canPress("Melee"));

    SetEnergy(0);
    EXPECT_FALSE(canPress("Barrier"));
    SetEnergy(PriceOf(UnitType::Range));
    EXPECT_TRUE(canPress("Range"));
    EXPECT_FALSE(canPress("Melee"));
    EXPECT_EQ(selected, std::vector{UnitType::Melee});

    const Ref<Image> icon = Tour::Find("Melee/Card/Icon")->Get<Image>();
    const Ref<Sprite> firstTier = icon->sprite;
    BarracksManager::Instance()->TierUpSkin(UnitType::Melee);
    EXPECT_NE(icon->sprite, firstTier);
}

TEST_F(ScreenFlow, TheSelectedCardStaysSelectedWhenThePackWonMidFightEquipsItsPolice) {
    StartAt(7);
    Play();
    Press("UnitBar/Melee");
    // Taken before the pack arrives, so the checks at the end are about this same card and not one
    // rebuilt under its path.
    const Ref<Object> card = Tour::Find("UnitBar/Melee");
    const Ref<Image> look = card->Get<Toggle>()->image;
    const Ref<Sprite> selectedLook = look->stateSprite;
    ASSERT_TRUE(selectedLook);
    const SkinType skin = BarracksManager::Instance()->GetCurrentSkinType(UnitType::Melee);

    StarterPackManager::Instance()->DisplayStarterPackPopup();
    for (int video = 0; video < 3; ++video) {
        Press("StarterPackOffer/Panel/Buy");
        regional->FinishVideo(AdResult::Success);
    }
    Press("Congratulations/Panel/Ok");
    ASSERT_NE(BarracksManager::Instance()->GetCurrentSkinType(UnitType::Melee), skin) << "the pack equips no police";
    ASSERT_TRUE(WaitUntil(playtest::IsLevelRunning));
    EXPECT_FALSE(Hand::CanPress(card)) << "the selected card can be clicked";
    EXPECT_TRUE(look->stateSprite == selectedLook) << "the selected card lost its look";

    const auto police = [] { return Unit::GetUnitsOfType(UnitType::Melee, UnitOwner::Ally).size(); };
    const std::size_t before = police();
    const Vec3 street = TownGenerator::Instance()->CurrentLevel->Owner().Position();
    // Drawing across the street places units of the selected type, so more Melee allies prove that
    // the selection works and does not just look right.
    hand.Stroke(street + Vec3(-4, 0, 2), street + Vec3(4, 0, 2));
    EXPECT_GT(police(), before);
}

TEST_F(ScreenFlow, TheTierStripShortensTowardTheLastTier) {
    StartAt(6);
    BarracksManager::Instance()->LevelUpSkin(UnitType::Melee);
    const auto& tiers = BarracksManager::Instance()->GetCurrentSkinProgression(UnitType::Melee)->unitTierDatas;
    const Ref<Object> strip = Instantiate(Assets::Load<Template>("templates/meta/parts/tier_strip"));
    const std::vector<std::string> layouts[] = {{"Current"},
                                                {"Current", "ToLast", "ToLast/1", "Last"},
                                                {"Current", "ToNext", "ToNext/1", "Next", "ToLast", "Last"},
                                                {"Current", "ToNext", "ToNext/1", "Next", "Gap", "Last"}};
    // The index into layouts is the number of tiers after the one shown: 0 is the last tier, and
    // with 3 left a Gap stands between Next and Last.
    for (std::size_t left = 0; left < std::size(layouts); ++left) {
        strip->Get<UILevelSlider>()->Init(tiers.at(tiers.size() - 1 - left));
        std::vector<std::string> shown;
        for (auto part : {"Current", "ToNext", "ToNext/1", "ToNext/2", "Next", "ToLast", "ToLast/1", "Gap", "Last"}) {
            if (strip->Find(part)->IsActiveInScene()) shown.emplace_back(part);
        }
        EXPECT_EQ(shown, layouts[left]);
    }
}

TEST_F(ScreenFlow, AnArrowStaysOnTheScreenUntilTheLevelEnds) {
    StartAt(6);
    Play();
    const Ref<Object> source = Make(R"({"SpawnSignArrow": {"UIArrowPrefab": "templates/ui/badge"}})");
    // A viewport x of 2 lies far off the right edge, so the arrow has to be held inside: 0.8 of
    // the 540 wide screen is 432.
    source->SetPosition(Camera::Main()->ViewportToWorld({2, 0.5f, 20}));
    source->Get<SpawnSignUI>()->Display();
    const Ref<Object> arrow = Tour::Find("SpawnArrows")->Child(0);
    Wait(0.5f);
    EXPECT_NEAR(arrow->Get<Rect>()->ScreenArea().Center().x, 0.8 * 540, 1);
    Level().NotifyLevelRetry();
    Wait(0.5f);
    EXPECT_FALSE(arrow);
}

TEST_F(ScreenFlow, AFloatingTextRisesAndGoesBackToItsPool) {
    StartAt(2);
    FloatingText::SpawnNewText("+12", Vec3(0));
    const Ref<Object> text = Tour::Find("FloatingTexts")->Child(0);
    const float start = text->Position().y;
    Wait(0.6f);
    EXPECT_EQ(text->GetInChildren<Label>()->text, "+12");
    EXPECT_GT(text->Position().y, start);
    EXPECT_GT(text->LocalScale().x, 1);
    Wait(0.5f);
    // Hidden rather than destroyed: the Ref is still valid, so the text can be used again.
    EXPECT_FALSE(text->IsActive());
}

}  // namespace

/*
 * Drives the advertising managers with fake services and checks which calls reach those services
 * and when the player is paid. The bridge tests send requests to OVRAManager, finish videos by
 * hand through the fake kit and read back its recorded calls; the Channels tests repeat this for
 * several channel ids. The PublisherAds tests do the same for AdsManager. TakeCalls also empties
 * the record, so each check sees only what happened since the one before it, and the order of
 * checks matters.
 */
#include <optional>

#include "bridge/ads_manager.h"
#include "bridge/ovra_manager.h"
#include "engine/input/input_feed.h"
#include "kit/save/save_manager.h"
#include "level/flow/level_manager.h"
#include "platform/audio.h"
#include "platform/storage.h"
#include "platform/time.h"
#include "platform/ui_controls.h"
#include "playtest/hand.h"
#include "screens/rating/rating_manager.h"
#include "support/fake_services.h"
#include "support/test_world.h"

namespace {

using namespace Vostrel;
using testing::Contains;
using testing::ElementsAre;
using Calls = std::vector<std::string>;

class Bridge : public TestWorld {
public:
    Bridge() { Step(); }

    Ref<Object> Part(std::string_view path) const { return bridge.Owner().Find(path); }
    // Old calls are dropped first, so anything recorded afterwards comes from this request. A test
    // that still wants to check earlier calls must take them before using this.
    bool AllowsInterstitial() {
        kit.TakeCalls();
        bridge.OnShowAdPlaque("pause", 9);
        return !kit.TakeCalls().empty();
    }
    void PressBack() {
        engine::InputFeed::PressBack();
        Wait(0.5f);
    }

    // Members are initialised in the order they are declared, so both fakes are in place before
    // the manager is made. Keep them above it.
    FakeRegionalPublisher& kit = Provide<RegionalPublisher, FakeRegionalPublisher>();
    FakeAnalytics& analytics = Provide<Analytics, FakeAnalytics>();
    OVRAManager& bridge = *Make(R"({"extends": "templates/managers/bridge"})")->Get<OVRAManager>();
    playtest::Hand hand{*this};
    int paid = 0;
    Action pay = [this] { ++paid; };
};

// One row of expectations. The last field lists the visible children of the settings panel, each
// name followed by a space.
struct Channel {
    std::string id;
    bool hasAds;
    Calls interstitials;
    std::string settingsShown;
};

// GoogleTest finds this by argument lookup and names a failing parameter by its id instead of
// dumping its bytes.
void PrintTo(const Channel& channel, std::ostream* out) { *out << channel.id; }

class Channels : public Bridge, public testing::WithParamInterface<Channel> {
public:
    Channels() {
        EXPECT_THAT(kit.TakeCalls(), ElementsAre("event app_loading_show"));
        // The base constructor has already run a step, so the loading event above was sent before
        // the channel is set. Turning off the new user flag keeps that waiting time out of these
        // tests.
        kit.channel = GetParam().id;
        Preferences::SetInt("isNewUser", 0);
    }

    static Calls IfAds(Calls with, Calls without = {}) { return GetParam().hasAds ? with : without; }
};

// The ids "sucai" and "sucai_2" differ in having ads, so a prefix is not enough to tell channels
// apart. The oppo row expects the opening ad where the other rows with ads expect the closing one.
INSTANTIATE_TEST_SUITE_P(Bridge, Channels,
                         testing::Values(Channel{"offline", true, {"open any", "open closing"}, ""},
                                         Channel{"sucai", false, {}, ""}, Channel{"common", false, {}, ""},
                                         Channel{"sucai_2", true, {"open any", "open closing"}, ""},
                                         Channel{"my_vivo_1", true, {"open any", "open closing"}, "Feedback Contact "},
                                         Channel{"oppo_lite", true, {"open any", "open opening"}, "More Note "}));

TEST_P(Channels, ShowTheirAdsPayTheirRewardsAndSendTheirStatistics) {
    kit.firstAdLevel = 5;
    // With the first ad level at 5, the round for level 4 adds nothing, which is why each expected
    // call appears just once.
    for (const int level : {4, 5}) {
        bridge.OnShowAdPlaque("any", level);
        bridge.OnShowAdPlaqueOppo("opening", level);
        bridge.OnShowAdPlaqueNoOppo("closing", level);
    }
    EXPECT_EQ(kit.TakeCalls(), GetParam().interstitials);

    bridge.ShowAdBanner();
    bridge.OnShowZk();
    bridge.OnShowMSG();
    EXPECT_EQ(kit.TakeCalls(),
              IfAds({"open banner", "native mini_video when loaded", "native load_msg", "close banner"}));
    bridge.OnHideZk();
    bridge.OnHideMSG();
    // The banner gives way to the message ad and returns when that is hidden. The close calls go
    // out on channels without ads too, where nothing was opened.
    EXPECT_EQ(kit.TakeCalls(),
              IfAds({"close mini_video", "open banner", "close load_msg"}, {"close mini_video", "close load_msg"}));

    bridge.OnShowAd("gift_kovt", pay);
    EXPECT_EQ(kit.TakeCalls(), IfAds({"event ad_video_ready ad_pos=gift_kovt", "open gift_kovt"}));
    // Channels without ads pay at once. The others pay only when the video has ended in success.
    EXPECT_EQ(paid, GetParam().hasAds ? 0 : 1);
    if (GetParam().hasAds) kit.FinishVideo(AdResult::Success);
    EXPECT_EQ(paid, 1);

    kit.videosReady = false;
    kit.values["vlogo"] = "0";
    const Ref<Object> button = Make("{}"), icon = Make("{}");
    bridge.CheckAdReady("gift_kovt", button, icon);
    // With no video ready, the button disappears only where an ad would be needed. The icon is
    // hidden and the answer is false on every channel.
    EXPECT_EQ(button->IsActive(), !GetParam().hasAds);
    EXPECT_FALSE(icon->IsActive() || bridge.CheckAdReady("gift_kovt"));

    bridge.OnTjStartLevel(7);
    bridge.OnTjStartWin(7);
    bridge.OnTjLevelFail(8);
    bridge.OnTjCustom("self_InGame", "result", "1");
    EXPECT_THAT(kit.TakeCalls(), ElementsAre("started 7", "finished 7", "failed 8", "event self_InGame result=1"));
}

TEST_P(Channels, HaveTheirOwnSettingsButtons) {
    kit.hasExitDialog = true;
    kit.values["Email"] = "us@example.org";
    const Ref<Object> panel = Make(R"({"children": {
        "Feedback": {"extends": "templates/ui/button"}, "More": {"extends": "templates/ui/button"},
        "Contact": {"extends": "templates/ui/text"}, "Note": {}}})");
    const auto button = [&](const char* name) { return panel->Find(name)->Get<Button>(); };
    const auto contact = panel->Find("Contact")->Get<Label>();
    // Setting up twice stands for opening the panel twice. If click handlers piled up, the press
    // below would ask for more games two times.
    for (int times = 0; times < 2; ++times) {
        bridge.OnShowBtnByChanel(button("Feedback"), button("More"), {}, {}, {}, panel->Find("Note"), contact);
    }
    std::string shown;
    for (const Ref<Object>& child : panel->Children()) shown += child->IsActive() ? child->name + ' ' : "";
    EXPECT_EQ(shown, GetParam().settingsShown);
    EXPECT_EQ(contact->text.ends_with("联系我们:us@example.org"), contact->Owner().IsActive());
    button("More")->onClick();
    EXPECT_THAT(kit.TakeCalls(), ElementsAre("more games"));
}

TEST_F(Bridge, OnlyAPaidVideoPaysAndHoldsInterstitialsBack) {
    Preferences::SetInt("isNewUser", 0);
    bridge.OnShowAd("gift_kovt", pay);
    kit.FinishVideo(AdResult::Failed);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(AllowsInterstitial());

    // Each paid video starts the wait of about 5 seconds afresh: 4.9 seconds after the second one,
    // and 9.8 after the first, interstitials are still held back, and at 5.2 they are allowed.
    for (int videos = 0; videos < 2; ++videos) {
        bridge.OnShowAd("gift_kovt", pay);
        kit.FinishVideo(AdResult::Success);
        Wait(4.9f);
    }
    EXPECT_FALSE(AllowsInterstitial());
    Wait(0.3f);
    EXPECT_TRUE(AllowsInterstitial());
}

TEST_F(Bridge, WithoutAVideoATipRises) {
    kit.videosReady = false;
    for (int presses = 0; presses < 2; ++presses) {
        bridge.OnShowAd("gift_kovt", pay);
        Wait(0.7f);
    }
    // The second press comes while the first tip may still be fading, and must leave one tip that
    // is gone 1.1 seconds later.
    EXPECT_EQ(bridge.Owner().GetInChildren<Label>()->text, "沒有视频广告");
    Wait(0.4f);
    EXPECT_FALSE(Part("Overlay/Tip")->IsActive());
    EXPECT_EQ(paid, 0);
}

TEST_F(Bridge, APlayerIsNewUntilTheServersTimeOrAMinute) {
    Wait(5.1f);
    kit.onGameConfig(false);
    // Over 64 seconds have passed since the start, yet the player still counts as new, because the
    // minute runs from the failed reply.
    Wait(59);
    EXPECT_FALSE(AllowsInterstitial());
    // A successful reply brings its own time and starts a new count: 19 seconds are too few, 20.1
    // are enough.
    kit.values["wcp"] = "20";
    kit.onGameConfig(true);
    Wait(19);
    EXPECT_FALSE(AllowsInterstitial());
    Wait(1.1f);
    EXPECT_TRUE(AllowsInterstitial());
    EXPECT_THAT(analytics.TakeCalls(), ElementsAre("start", "Exception")) << "the notice is an error line";
}

TEST_F(Bridge, TheBackKeyAsksBeforeQuittingAndStayingKeepsThePace) {
    LoadScene("TapGames");
    struct Pace {
        std::string_view behind;
        float before;
        std::optional<float> meanwhile;  // what the game behind the panel sets while it is up
        float after;
    };
    for (const auto& [behind, before, meanwhile, after] : {
             Pace{"play", 1, {}, 1},
             {"a pausing popup", 0, {}, 0},
             {"a lesson's slow motion", 0.25f, {}, 0.25f},
             {"a popup that closes", 0, 1, 1},
             {"a pausing popup that opens", 1, 0, 0},
             {"a lesson's change of pace", 0.25f, 0.35f, 0.35f},
         }) {
        Time::SetScale(before);
        PressBack();
        const float shown = Time::Now();
        // A scale set while the panel is up must not start game time. It is kept and takes effect
        // on cancel; without one, the earlier scale returns.
        if (meanwhile) Time::SetScale(*meanwhile);
        Wait(1.5f);
        EXPECT_EQ(Time::Now(), shown) << "game time ran behind the panel, over " << behind;
        ASSERT_TRUE(hand.Press(Part("Overlay/ExitPanel/bg/cancel")));
        EXPECT_EQ(Time::Scale(), after) << behind;
        Wait(1);
        EXPECT_EQ(Time::Now() > shown, after > 0) << behind;
    }
    PressBack();
    ASSERT_TRUE(hand.Press(Part("Overlay/ExitPanel/bg/sure")));
    EXPECT_THAT(kit.TakeCalls(), Contains("quit").Times(1));

    // When the kit has a dialog of its own, the back key opens that one, and it is the only call
    // recorded.
    kit.hasExitDialog = true;
    PressBack();
    EXPECT_THAT(kit.TakeCalls(), ElementsAre("exit dialog"));
}

struct Caller : Tracked, IRewardedVideoCaller {
    void OnRewardedVideoEnded(const VideoReward&, const AdInfo&) override { ++paid; }
    void OnRewardedVideoFailed() override { ++failed; }
    int paid = 0, failed = 0;
};

class PublisherAds : public TestWorld {
public:
    FakePublisher& kit = Provide<Publisher, FakePublisher>();
    AdsManager& ads = *Make(R"({"extends": "templates/managers/ads"})")->Get<AdsManager>();
};

TEST_F(PublisherAds, AnUnpaidVideoIsForgottenAndGivesTheSoundBack) {
    Caller first, second;
    ads.DisplayRewardedVideo(first, "A");
    EXPECT_EQ(AudioListener::Volume(), 0);
    kit.FinishVideo(false);
    EXPECT_EQ(AudioListener::Volume(), 1);
    // The first caller was dropped when its video ended unpaid, so this late success pays nobody,
    // and neither of its methods is called.
    kit.FinishVideo(true);
    ads.DisplayRewardedVideo(second, "B");
    kit.FinishVideo(true);
    Provide<Application, FakeApplication>().online = false;
    // Offline, the request fails straight away: the caller is told, no video C reaches the
    // publisher, and the count stays at 2.
    ads.DisplayRewardedVideo(second, "C");

    EXPECT_EQ(first.paid + first.failed, 0);
    EXPECT_EQ(second.paid, 1);
    EXPECT_EQ(second.failed, 1);
    EXPECT_EQ(ads.AdsCountSinceStart, 2);
    EXPECT_EQ(AudioListener::Volume(), 1);
    EXPECT_THAT(kit.TakeCalls(), ElementsAre("video A", "design level:1taken:A 0", "video B", "design level:1taken:B 0",
                                             "design level:1taken:B 0"));
}

TEST_F(PublisherAds, TheBannerStaysAwayOnceNoAdsIsBought) {
    Step();
    kit.bannerLoaded({});
    ads.NotifyNoAdBuy();
    // A banner that finishes loading after the purchase must not be shown.
    kit.bannerLoaded({});
    EXPECT_THAT(kit.TakeCalls(), ElementsAre("request banner", "show banner", "destroy banner"));
}

TEST_F(Bridge, AVideoWithThePlayAgainFlagAddsFifteenGems) {
    LoadScene("Game");
    const double before = SaveManager::currentSave().Gems();
    bridge.OnShowAd("gift_kovt", pay);
    kit.FinishVideo(AdResult::Success, true);
    EXPECT_EQ(paid, 1);
    // The gems come on top of the normal reward, which is still paid once.
    EXPECT_EQ(SaveManager::currentSave().Gems(), before + 15);
}

TEST_F(Bridge, ThePublishersInterstitialsAreSpacedByLevels) {
    auto& publisher = Provide<Publisher, FakePublisher>();
    LoadScene("Game");
    AdsManager& ads = *AdsManager::Instance();
    // A successful check really shows an ad and so restarts the spacing for the checks that
    // follow.
    const auto showsOne = [&] {
        const int before = ads.AdsCountSinceStart;
        ads.NotifyInterstitialWindow();
        return ads.AdsCountSinceStart > before;
    };
    SaveManager::currentSave().SetLevel(5);
    for (int starts = 0; starts < 2; ++starts) LevelManager::Instance()->OnLevelStart();
    EXPECT_FALSE(showsOne()) << "not above the tuned first level";
    publisher.remoteInitialised = true;
    EXPECT_TRUE(showsOne());
    // One level start is not enough with the spacing in force, but it suffices once the remote
    // value is 1. The pending review then blocks the ad by itself, as the last check shows by
    // clearing only that flag.
    LevelManager::Instance()->OnLevelStart();
    EXPECT_FALSE(showsOne());
    publisher.remoteValues["I_IS_DELTA_LEVEL"] = 1;
    RatingManager::IS_WAITING_FOR_REVIEW() = true;
    EXPECT_FALSE(showsOne());
    RatingManager::IS_WAITING_FOR_REVIEW() = false;
    EXPECT_TRUE(showsOne());
}

}  // namespace

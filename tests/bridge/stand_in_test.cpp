/*
 * Drives the bridge and the publisher services and checks what the player would notice: a reward
 * counted in `paid`, a placeholder on screen, a page opened or a line in the log. The fixture
 * builds the bridge from its template, and a test then makes a request, lets time pass with Wait
 * or Step, and looks at the outcome. Tests that need particular ads write their own settings file
 * before the first ad call.
 */
#include <fstream>

#include "bridge/ovra_manager.h"
#include "engine/input/input_feed.h"
#include "engine/services/event_log.h"
#include "platform/storage.h"
#include "platform/time.h"
#include "platform/ui_pointer.h"
#include "playtest/hand.h"
#include "support/fake_services.h"
#include "support/test_world.h"

namespace {

using namespace Vostrel;

class StandIn : public TestWorld {
public:
    StandIn() { Make(R"({"extends": "templates/managers/bridge"})"); }

    static OVRAManager& Bridge() { return *OVRAManager::instance(); }
    void AskForVideo() {
        // A counter rather than a flag, so that a reward paid twice would show as 2.
        Bridge().OnShowAd("gift_kovt", [this] { ++paid; });
    }

    playtest::Hand hand{*this};
    int paid = 0;
};

TEST_F(StandIn, WaitingOutTheCardPaysWhileTheGameStandsStill) {
    AskForVideo();
    // The two waits bracket the card's end: it still stands at 2.9 s and has gone by 2.9 + 0.3 =
    // 3.2 s. Until then the game clock must not have left 0, and the card must catch a touch even
    // near the corner.
    Wait(2.9f);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_TRUE(Pointer::HitAt({5, 5}));
    Wait(0.3f);
    EXPECT_EQ(paid, 1);
    EXPECT_GT(Time::Now(), 0);
    EXPECT_FALSE(Pointer::HitAt({5, 5}));
}

TEST_F(StandIn, ClosingTheCardPaysNothing) {
    AskForVideo();
    Wait(1);
    ASSERT_TRUE(hand.Press(Scenes::FindObject("video/Close")));
    AskForVideo();
    Wait(1);
    engine::InputFeed::PressBack();
    // Four seconds outlast a whole card, so a reward still pending from either request would
    // arrive before the check.
    Wait(4);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(Pointer::HitAt({5, 5})) << "the back key closed the card, and opened no exit panel";
}

TEST_F(StandIn, ThePublishersVideoAlwaysEnds) {
    Publisher& kit = Service<Publisher>();
    // Both handlers append to one string, so a single comparison checks the number of calls and
    // their order. The unlisted placement closes without "paid", while the listed one pays before
    // it closes.
    std::string heard;
    kit.rewarded.Add(this, [&] { heard += "paid "; });
    kit.rewardedVideoClosed.Add(this, [&](const AdInfo& ad) { heard += ad.placement + ' '; });
    kit.ShowRewardedVideo("unlisted");
    kit.ShowRewardedVideo("LoadOut_RV");
    Wait(3.2f);
    EXPECT_EQ(heard, "unlisted paid LoadOut_RV ");
}

TEST_F(StandIn, PlaceholdersShowOnlyWhereTheDataListsThem) {
    AddFile("data/services.json", R"({"type": "ServiceSettings", "channel": "oppo", "hasExitDialog": true,
        "banners": ["banner"], "nativeAds": ["load_msg"], "interstitials": {"game_win": 5}})");
    Preferences::SetInt("isNewUser", 0);
    Bridge().ShowAdBanner();
    Bridge().OnShowZk();
    // The settings list "game_win" with 5, so the call with 4 must show nothing, and "game_fail"
    // is not listed at all. The same "game_win" call with 5 succeeds further down.
    Bridge().OnShowAdPlaqueOppo("game_win", 4);
    Bridge().OnShowAdPlaqueOppo("game_fail", 9);
    Step();
    EXPECT_TRUE(Scenes::FindObject("banner"));
    EXPECT_FALSE(Scenes::FindObject("interstitial") || Bridge().Owner().Find("Ads/Home/native_ad"));

    Bridge().OnShowMSG();
    Bridge().OnShowAdPlaqueOppo("game_win", 5);
    Step();
    EXPECT_FALSE(Scenes::FindObject("banner"));
    EXPECT_TRUE(Bridge().Owner().Find("Overlay/PopupAd/native_ad"));
    EXPECT_TRUE(hand.Press(Scenes::FindObject("interstitial/Close")));

    engine::InputFeed::PressBack();
    Wait(0.5f);
    EXPECT_TRUE(hand.Press(Scenes::FindObject("exit_dialog/Question/bg/sure")));
    EXPECT_TRUE(Service<Application>().quitRequested);
}

TEST_F(StandIn, ItsPagesAreShippedFiles) {
    auto& application = Provide<Application, FakeApplication>();
    Service<RegionalPublisher>().OpenPrivacyPolicy();
    Service<RegionalPublisher>().OpenUserAgreement();
    Service<RegionalPublisher>().OpenMoreGames();
    // A page passes when ReadFile gives a result that converts to true for the path handed to the
    // application.
    EXPECT_THAT(application.TakeCalls(),
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::Truly(Assets::ReadFile))));
}

TEST_F(StandIn, TheEventLogKeepsTheLatestWithinItsCap) {
    for (int i = 0; i < 400; ++i) Bridge().OnTjCustom(std::string(1000, 'x'));
    Bridge().OnTjCustom("self_Start", "level", "3");
    for (const char* name : {"events.log", "events.old.log"}) {
        // The log may pass its cap by one entry, and an entry here is a little over 1000
        // characters, hence the 1100 to spare.
        EXPECT_LT(file_size(dataFolder / name), engine::EVENT_LOG_BYTES + 1100);
    }
    std::ifstream log(dataFolder / "events.log");
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(log), {}), testing::EndsWith("self_Start level=3\n"));
}

}  // namespace

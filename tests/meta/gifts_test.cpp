/*
 * Checks when the daily reward falls due, and that the coin icon of the reward popup flies to its
 * counter and back while game time stands still.
 */
#include "kit/save/save_manager.h"
#include "meta/daily/daily_reward.h"
#include "meta/plane/pop_up_reward.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "support/test_world.h"

using namespace Vostrel;

namespace {

using Rewards = TestWorld;

TEST_F(Rewards, TheDailyRewardIsDueOnlyAfterAWholeDay) {
    const auto daily = Make(R"({"DailyReward": {"dailyRewardNotfificationDelay": 10}})")->Get<DailyReward>();
    struct Case {
        double sinceLast;
        bool due;
        double notifyIn;
    };
    for (const auto [sinceLast, due, notifyIn] :
         {Case{3600, false, 23 * 3600}, Case{DateTime::DAY, false, 600}, Case{DateTime::DAY + 1, true, 600}}) {
        // The clock stays put and the last reward is moved back instead. Exactly one day is not
        // enough yet: the remaining time of 0 is raised to the minimum delay of 10 minutes, or 600
        // seconds.
        SaveManager::currentSave().lastDailyRewardTime = (now + -sinceLast).ToText();
        EXPECT_EQ(daily->ShouldGrantReward(), due) << sinceLast;
        EXPECT_EQ(daily->ClampedTimeToNextReward(), notifyIn) << sinceLast;
    }
}

TEST_F(Rewards, AnIconFliesToItsCounterDuringAPauseAndIsPutBack) {
    const Ref<Object> popup = Make(R"({
        "extends": "templates/meta/plane/popup",
        "PopUpReward": {"fakeCoinIcon": "Coin", "coinFeedPosition": "Counter"},
        "children": {"Coin": {"active": false, "Rect": {"at": [0, 50]}, "Image": {}}, "Counter": {"Rect": {"at": [300, 800]}}}
    })");
    const Ref<Rect> coin = popup->Find("Coin")->Get<Rect>();
    // With the scale at 0 the icon moves only if its tween ignores game time.
    Time::SetScale(0);
    popup->Get<PopUpReward>()->CoinFeedTween();
    Wait(0.3f);
    EXPECT_EQ(coin->AnchoredPosition(), Vec2(300, 800));
    popup->Get<PopUpReward>()->ResetCoinFeed();
    EXPECT_EQ(coin->AnchoredPosition(), Vec2(0, 50));
    EXPECT_FALSE(coin->Owner().IsActive());
}

}  // namespace

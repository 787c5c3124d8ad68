/*
 * Checks how a fight is judged to be stuck, with hand-made snapshots and times instead of a
 * running game. HasMovedOn compares two snapshots, while a FightWatch starts from one snapshot and
 * time and is then asked about later ones.
 */
#include <gtest/gtest.h>

#include <functional>

#include "playtest/fight_watch.h"

using namespace playtest;

namespace {

/// Two units, 300 energy, wave 3.
Fight AStandOff() { return {{{{}, 1, {0, 0, 5}, 80}, {{}, 4, {1, 0, 9}, 120}}, 300, 3}; }

// Changes a fresh stand-off, so no case sees another's change.
Fight With(const std::function<void(Fight&)>& change) {
    Fight fight = AStandOff();
    change(fight);
    return fight;
}

TEST(FightWatch, SeesWhatMovesOnAndNotASway) {
    struct Case {
        const char* what;
        Fight after;
        bool movesOn = true;
    };
    // The two moves bracket the threshold: 0.05 is still a sway, 0.15 is a step.
    const Case cases[] = {
        {"sways", With([](Fight& fight) { fight.fighters[1].place.x += 0.05f; }), false},
        {"steps", With([](Fight& fight) { fight.fighters[1].place.z -= 0.15f; })},
        {"is hurt", With([](Fight& fight) { fight.fighters[0].health -= 0.5; })},
        {"falls", With([](Fight& fight) { fight.fighters.pop_back(); })},
        {"comes back in a new life", With([](Fight& fight) { fight.fighters[0].life = 2; })},
        {"spends", With([](Fight& fight) { fight.energy = 250; })},
        {"reaches the next wave", With([](Fight& fight) { fight.wave = 4; })},
    };
    for (const Case& next : cases) EXPECT_EQ(HasMovedOn(AStandOff(), next.after), next.movesOn) << next.what;
}

TEST(FightWatch, IsStuckAfterAMinuteOfStandingStillOrAQuarterOfAnHourInAll) {
    // The watch starts at 100, so 159 and 161 are 59 and 61 seconds later.
    FightWatch still(AStandOff(), 100);
    EXPECT_FALSE(still.IsStuck(AStandOff(), 159));
    EXPECT_TRUE(still.IsStuck(AStandOff(), 161));

    FightWatch beaten(AStandOff(), 100);
    Fight fight = AStandOff();
    // Progress every 50 seconds stays within the minute, which leaves only the overall limit to
    // end it.
    for (float now = 150; now < 100 + FightWatch::LONGEST; now += 50) {
        fight.fighters[0].health -= 1;  // a wall that takes its time to fall
        EXPECT_FALSE(beaten.IsStuck(fight, now)) << now;
    }
    fight.fighters[0].health -= 1;
    EXPECT_TRUE(beaten.IsStuck(fight, 101 + FightWatch::LONGEST));
}

TEST(FightWatch, CountsACrawlThatAddsUpToAStep) {
    FightWatch watch(AStandOff(), 0);
    Fight crawl = AStandOff();
    for (const float now : {20, 40, 59}) {
        crawl.fighters[1].place.z -= 0.04f;
        EXPECT_FALSE(watch.IsStuck(crawl, now)) << now;
    }
    // The crawl adds up to 0.04, 0.08 and 0.12 from the last place that counted, so the minute
    // starts again at 59 and has run out by 120.
    EXPECT_FALSE(watch.IsStuck(crawl, 61)) << "the third crawl made a step at 59 s";
    EXPECT_TRUE(watch.IsStuck(crawl, 120));
}

}  // namespace

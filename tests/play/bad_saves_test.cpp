#include <fstream>

#include "engine/storage/files.h"
#include "kit/save/save_manager.h"
#include "platform/ui.h"
#include "playtest/tour/tour.h"
#include "screens/loading/loading_screen.h"
#include "support/test_world.h"

using namespace Vostrel;
using namespace testing;

namespace {

struct Case {
    const char* name;
    const char* fields;  // of the player's record
    const char* preferences = "{}";
    bool isDamaged = false;  // too wrong to play on: it is kept, and the last good save is used
};

void PrintTo(const Case& bad, std::ostream* out) { *out << bad.name; }

const Case CASES[] = {
    {"HugeCounts", R"("_level": 7, "_coins": "inf", "_gems": 1.7e308, "_tickets": 2147483647,
        "_nukeTokens": 2147483647, "_specialTokens": 2147483647, "totalFreeNukeUsed": 2147483647,
        "lastDailyRewardTime": "01/01/0001 00:00:00", "_unitDatas": {"UnitFireTruck": {"_level": 100000000}})",
     R"({"SignDay": 2147483647, "isNewDay": 2147483647, "NextDayTime": "12/31/9999 23:59:59"})"},
    {"NegativeCounts", R"("_level": 7, "_coins": -1e300, "_gems": "nan", "_tickets": -2147483648,
        "_nukeTokens": -2147483648, "_specialTokens": -1, "totalFreeNukeUsed": -2147483648)",
     R"({"SignDay": -2147483648, "isNewUser": "yes", "NextDayTime": 3})"},
    {"HighestLevel", R"("_level": 100000000, "lastDailyRewardTime": "soon",
        "_unitDatas": {"UnitRiotPolice": {"_level": 215}})"},
    {"OddSkins", R"("_level": 7, "initialized": true, "_coins": 1e9, "_gems": 100, "_unitDatas": {"UnitGhost": {},
        "UnitBarrier": {"_skinType": "Ninja", "_level": 0}, "UnitRiotPolice": {"_skinType": "Civil"}},
        "SkinProgressionData": {"All": {"Tank": {}}, "Range": {"Default": {"_currentSkinLevel": -1}},
        "Barrier": {"Default": {"_currentSkinLevel": 2147483647}},
        "Melee": {"Civil": {"_currentSkinLevel": -1, "_skinPrice": -2147483648}}})"},
    {"UnitBeyondTheHighestLevel", R"("_level": 8, "_unitDatas": {"UnitFireTruck": {"_level": 2147483647}})", "{}",
     true},
    {"UnknownSkin", R"("_level": 8, "_unitDatas": {"UnitBarrier": {"_skinType": "Gold"}})", "{}", true},
};

class BadSave : public TestWorld, public WithParamInterface<Case> {
protected:
    playtest::Tour tour{*this, {}};
};

TEST_P(BadSave, TheShopTheBarracksAndALevelStillWork) {
    const Case& bad = GetParam();
    const std::string save = fmt::format(R"({{"DefaultGameData": {{{}}}}})", bad.fields);
    tour.PrepareSave(7);
    std::ofstream(dataFolder / "DefaultGameSave.json") << save;
    std::ofstream(dataFolder / "preferences.json") << bad.preferences;

    ASSERT_TRUE(tour.player.Launch());
    if (bad.isDamaged) {
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is damaged")));
        EXPECT_EQ(engine::ReadWholeFile(dataFolder / "DefaultGameSave.json.damaged-1"), save);
        EXPECT_EQ(SaveManager::currentSave().Level(), 7);
    }
    ASSERT_TRUE(tour.player.ReachHome());
    for (const char* button : {"ShopButton", "Shop/Bar/Back", "BarracksButton", "Melee/Skins/Content/Civil",
                               "Details/Panel/Close", "Barracks/Bar/Back"}) {
        tour.Press(button);
    }
    ASSERT_TRUE(tour.player.PlayAttempt());
    ASSERT_TRUE(tour.player.ReachHome());

    Restart();
    EXPECT_GE(SaveManager::LoadGame().Level(), 7) << "what the game saved must load again";
}

INSTANTIATE_TEST_SUITE_P(, BadSave, ValuesIn(CASES));

TEST_F(BadSave, AFolderThatCannotBeWrittenIsShownOnceAndPlayGoesOn) {
    // Permissions would not stop root, but a file in the folder's place stops everyone.
    std::filesystem::remove_all(dataFolder);
    std::ofstream(dataFolder) << "in the way";
    LoadScene("Boot");
    platform::Ref<Object> notice;
    ASSERT_TRUE(WaitUntil([&] { return bool(notice = playtest::Tour::Find("SaveNotice/Toast")); }, 1));
    EXPECT_TRUE(LoadingScreen::Instance()->Owner().Find("Screen")->IsActiveInScene())
        << "a new player's first save fails under the loading overlay";
    EXPECT_THAT(notice->Find("Folder")->Get<Label>()->text,
                AllOf(StartsWith("Cannot write to "), HasSubstr(dataFolder.filename().string())));

    for (const int level : {1, 2}) {
        EXPECT_EQ(tour.player.PlayAttempt().value().level, level);
        EXPECT_FALSE(notice->IsActiveInScene()) << "once a run, not at every save";
    }
    EXPECT_THAT(TakeErrors(),
                UnorderedElementsAre(AllOf(HasSubstr("could not write"), HasSubstr("DefaultGameSave.json")),
                                     AllOf(HasSubstr("could not write"), HasSubstr("preferences.json"))));
}

}  // namespace

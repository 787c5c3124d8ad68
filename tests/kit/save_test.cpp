/*
 * Saves, reloads and damages the game's record on a real disk and checks that a whole, recent
 * record comes back. Most tests change the current save, write it and then use Reload, which
 * restarts the world so that the values have to come from the file. The harder cases limit the
 * file size, put a plain file in the folder's place, or kill a forked process while it writes.
 * Expected errors are fetched with TakeErrors.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "engine/storage/files.h"
#include "kit/save/save_manager.h"
#include "platform/frame_end.h"
#include "platform/random.h"
#include "platform/storage.h"
#include "playtest/save_watch.h"
#include "support/test_world.h"

using namespace Vostrel;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct SaveTest : TestWorld {
    std::filesystem::path file = dataFolder / "DefaultGameSave.json";

    static void SaveLevel(int level) {
        SaveManager::currentSave().SetLevel(level);
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(SaveManager::SaveGame());
    }
    static void OnAFullDisk(const Action& action) {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered, because a process may raise that again up to the hard
        // one. Writing past 100 bytes then fails as on a full disk.
        const rlimit full{100, usual.rlim_max};
        // Without this the signal sent at the limit would end the test process instead of letting
        // the write return an error.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        action();
        setrlimit(RLIMIT_FSIZE, &usual);
    }
    GameData& Reload() {
        Restart();
        return SaveManager::LoadGame();
    }
};

}  // namespace

TEST_F(SaveTest, TheWholeRecordSurvivesARestart) {
    EXPECT_EQ(SaveManager::LoadGame().Level(), 1);
    EXPECT_FALSE(exists(file));
    // The unit records have to exist first, as GetUnitData throws for a name it does not find.
    SaveManager::InitUnitData();
    SaveManager::GetUnitData("UnitBarrier")._skinType = SkinType::Ninja;
    SaveManager::currentSave().SkinProgressionData[UnitType::Melee][SkinType::Army] = {-1, 250};
    for (const double coins : {0.1, -0.0, 1e15 + 0.5, 1.7976931348623157e308, 5e-324, double(INFINITY), double(NAN)}) {
        SaveManager::currentSave()._coins = coins;
        SaveManager::SaveGame();
        // The bits are compared because NaN does not equal itself and -0.0 equals 0.0, so a plain
        // comparison would fail on the one and miss the other.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(Reload().Coins()), std::bit_cast<std::uint64_t>(coins)) << coins;
    }
    EXPECT_EQ(SaveManager::GetUnitData("UnitBarrier")._skinType, SkinType::Ninja);
    EXPECT_EQ(SaveManager::currentSave().SkinProgressionData[UnitType::Melee][SkinType::Army]._skinPrice, 250);
    SaveManager::DeleteSave();
    EXPECT_TRUE(exists(file));
}

TEST_F(SaveTest, AFrameWritesWhatItAskedOnceAtItsEndAndALoadWithinItReadsThat) {
    SaveLevel(3);
    int writes = 0;
    SaveManager::onSaveAction().Add(this, [&writes] { ++writes; });
    {
        const FrameScope frame;
        SaveLevel(4);
        SaveManager::currentSave().SetCoins(12);
        EXPECT_TRUE(SaveManager::SaveGame());
        EXPECT_EQ(playtest::SaveOnDisk(dataFolder)->Level(), 3) << "written before the frame's end";
        {
            // Leaving the inner scope must not write; only the end of the outermost frame does.
            const FrameScope nested;  // as a video's reward that pays within a frame
            SaveLevel(5);
        }
        EXPECT_EQ(writes, 0);
        // The load first writes what is waiting, level 5 and 12 coins, and then reads it. That is
        // the first write; level 6 goes out at the frame's end as the second.
        EXPECT_EQ(SaveManager::LoadGame().Level(), 5) << "a load lost what the frame had asked to save";
        EXPECT_EQ(writes, 1);
        SaveLevel(6);
    }
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(Reload().Level(), 6);
    EXPECT_EQ(SaveManager::currentSave().Coins(), 12);
}

TEST_F(SaveTest, TheSaveWatchNamesAFieldThatTheDiskLacksOnceWhileItLacksIt) {
    const playtest::SaveWatch watch(*this);
    SaveLevel(3);
    Step();
    SaveManager::currentSave().SetTickets(2);
    // The difference lasts for two frames but is reported once. After a save the watch starts anew
    // and names the next field.
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("in tickets 0 and 2 (on disk, then in play)")));
    SaveManager::SaveGame();
    Step();
    SaveManager::currentSave().haveDoneSWATTutorial = true;
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("in the SWAT lesson's flag 0 and 1")));
}

TEST_F(SaveTest, OnlyARealChangeIsAnnounced) {
    GameData& save = SaveManager::currentSave();
    std::vector<std::string> changes;
    save.PropertyChanged.Add(this, [&](GameData& record, std::string_view name) {
        // The handler reads the coins from the record, so "Coins 5" also shows that the new value
        // is in place before the announcement.
        changes.push_back(fmt::format("{} {}", name, record.Coins()));
    });
    save.SetCoins(0);
    save.SetCoins(5);
    save.SetUnitDatas(save.UnitDatas());
    save.SetUnitDatas({});
    EXPECT_THAT(changes, ElementsAre("Coins 5", "UnitDatas 5"));
    EXPECT_THROW(SaveManager::GetUnitData("UnitTank"), std::out_of_range);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SaveTest, EachDamagedSaveIsKeptAndTheLastGoodOneIsUsed) {
    SaveLevel(7);
    // The damage ranges from an empty or cut-off file to wrong types, values out of range and very
    // deep nesting. In the sixth, level 9 is valid but the coins are not, and the result is still
    // 7: a record is taken whole or not at all.
    const std::string damages[] = {"",
                                   R"({"DefaultGameData": {"_lev)",
                                   "[]",
                                   R"({"DefaultGameData": 3})",
                                   R"({"DefaultGameData": {"_level": 0}})",
                                   R"({"DefaultGameData": {"_level": 9, "_coins": true}})",
                                   R"({"DefaultGameData": {"_level": 1e99}})",
                                   std::string(100'000, '[')};
    int number = 0;
    for (const std::string& damage : damages) {
        std::ofstream(file) << damage;
        EXPECT_EQ(Reload().Level(), 7);
        // The number goes up with each damaged file, so an earlier copy is not overwritten.
        const std::string kept = fmt::format("{}.damaged-{}", file.string(), ++number);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(kept)));
        EXPECT_EQ(engine::ReadWholeFile(kept), damage);
    }
    EXPECT_EQ(Reload().Level(), 7);
}

TEST_F(SaveTest, LevelsStopAtWhatASaveMayHold) {
    SaveManager::InitUnitData();
    SaveManager::GetUnitData("UnitBarrier").SetLevel(std::numeric_limits<int>::max());
    SaveLevel(std::numeric_limits<int>::max());
    EXPECT_EQ(Reload().Level(), 100'000'000);
}

TEST_F(SaveTest, WithNoGoodSaveTheGameStartsAfresh) {
    // The gems are readable, but the level is not a number. With no earlier save to go back to,
    // the 40 gems are dropped as well.
    std::ofstream(file) << R"({"DefaultGameData": {"_gems": 40, "_level": "high"}})";
    EXPECT_EQ(Reload().Gems(), 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SaveTest, DamagedPreferencesGetTheSameCare) {
    Preferences::SetInt("SignDay", 3);
    std::ofstream(dataFolder / "preferences.json") << R"({"SignDay": [)";
    Restart();
    EXPECT_EQ(Preferences::GetInt("SignDay"), 3);
    EXPECT_EQ(Preferences::GetString("SignDay", "absent"), "absent");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json.damaged-1")));
}

TEST_F(SaveTest, AFullDiskIsReportedAndLeavesTheEarlierSaveWhole) {
    SaveLevel(3);
    SaveManager::currentSave().SetLevel(4);
    // Starts as true, so that the false below can only come from SaveGame.
    bool saved = true;
    OnAFullDisk([&] { saved = SaveManager::SaveGame(); });
    EXPECT_FALSE(saved);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not write")));
    EXPECT_EQ(Reload().Level(), 3);

    std::ofstream(file) << "[";
    // The recovery runs with no room to write, so it must not use up the good save: the next
    // reload needs it again.
    OnAFullDisk([&] { Reload(); });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is damaged")));
    EXPECT_EQ(Reload().Level(), 3) << "a recovery must last without room to write";
}

TEST_F(SaveTest, WhatAFolderThatTookNoWritesMissedGoesWithTheNextWriteThatWorks) {
    SaveLevel(2);
    std::filesystem::remove_all(dataFolder);
    // A plain file now has the folder's name, so writes into the folder fail until it is removed.
    std::ofstream(dataFolder) << "in the way";
    Preferences::SetInt("SignDay", 4);
    for (const int level : {3, 4}) {
        SaveManager::currentSave().SetLevel(level);
        EXPECT_FALSE(SaveManager::SaveGame());
    }
    EXPECT_TRUE(HasFailedToWrite());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json"), HasSubstr("DefaultGameSave.json")))
        << "one line for each file, not for each write";

    std::filesystem::remove(dataFolder);
    // Only the game is saved here, yet the sign-in day is on disk afterwards: a write that works
    // also takes along the preferences that failed before.
    SaveLevel(5);
    EXPECT_EQ(Reload().Level(), 5);
    EXPECT_EQ(Preferences::GetInt("SignDay"), 4);
    EXPECT_FALSE(HasFailedToWrite());
}

TEST_F(SaveTest, AKillWhileSavingLeavesAWholeSave) {
    SaveManager::currentSave().SetCoins(1);
    SaveLevel(1);
    Generator moments(1);
    for (int kills = 0; kills < 25; ++kills) {
        const int before = SaveManager::currentSave().Level();
        const pid_t saver = fork();
        // Only the child, where fork returned 0, enters this loop, and it saves until it is
        // killed. Coins and level are kept equal, so a record mixed from two saves would show.
        for (int level = before + 1; saver == 0; ++level) {
            SaveManager::currentSave().SetCoins(level);
            SaveLevel(level);
        }
        ASSERT_GT(saver, 0);
        // Waiting for the file to change makes sure that the child has finished a save, so the
        // level must be higher than before.
        const auto earlier = engine::ReadWholeFile(file);
        while (engine::ReadWholeFile(file) == earlier) usleep(200);
        // The kill comes up to 10 milliseconds later, at varying points of a write. The fixed seed
        // gives the same delays in each run.
        usleep(moments.Range(0, 10'000));
        kill(saver, SIGKILL);
        // The child has to be gone before the reload, or it could still be writing the file that
        // is read.
        waitpid(saver, nullptr, 0);
        const GameData& save = Reload();
        ASSERT_GT(save.Level(), before);
        ASSERT_EQ(save.Coins(), save.Level());
    }
}

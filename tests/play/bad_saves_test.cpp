#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <utility>

#include "engine/services/event_log.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "kit/save/save_manager.h"
#include "platform/ui.h"
#include "playtest/endless.h"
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
    bool isDamaged = false;          // too wrong to play on: it is kept, and the last good save is used
    bool stopsTakingWrites = false;  // the folder, once home is shown, until a level is won and an endless run claimed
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
    {"GoodInAFolderThatStopsTakingWrites", R"("_level": 7, "initialized": true, "haveDoneNukeTutorial": true,
        "haveDoneSWATTutorial": true, "haveCompleteUpgradeTutorial": true, "haveRetryTutorialLevel": true,
        "giftTicketAlreadyGiven": true, "_unitDatas": {"UnitRiotPolice": {"_level": 10}, "UnitBarrier": {"_level": 10},
        "UnitFireTruck": {"_level": 10}})",
     "{}", false, true},
};

class BadSave : public TestWorld, public WithParamInterface<Case> {
protected:
    static std::string Line(std::string_view path) {
        return playtest::Tour::Find(fmt::format("SaveNotice/Toast/{}", path))->Get<Label>()->text;
    }
    /// Waits for the notice to show, with its second line beginning so, and gives both lines.
    std::string Notice(std::string_view beginning) {
        const auto shows = [&] {
            return playtest::Tour::Find("SaveNotice/Toast") && Line("Folder").starts_with(beginning);
        };
        return WaitUntil(shows, 10) ? Line("Label") + "\n" + Line("Folder") : "no notice";
    }

    playtest::Tour tour{*this, {}};
};

constexpr std::string_view LEVEL_9 = R"({"DefaultGameData": {"_level": 9}})";
constexpr std::string_view DAMAGED = R"({"DefaultGameData": {"_lev)";
const std::string HUGE_SAVE(300'000, '#');                       // more than any record
const std::string FULL_EVENT_LOG(engine::EVENT_LOG_BYTES, '.');  // the next line moves it aside

/// Another copy of the game, started on the data folder. If it can take the folder, it saves a record of its own there,
/// with a spare copy and an event log if asked, and plays on until it quits or this test ends.
struct OtherCopy {
    explicit OtherCopy(const std::filesystem::path& folder, std::string_view save = LEVEL_9, bool withSpare = false,
                       std::string_view eventLog = {}) {
        int channel[2];
        EXPECT_EQ(pipe(channel), 0);
        process = fork();
        if (process == 0) {
            char took = 'n';
            try {
                const engine::FolderLock lock(folder);
                std::ofstream(folder / "DefaultGameSave.json") << save;
                if (withSpare) std::ofstream(folder / "DefaultGameSave.json.spare") << save;
                if (!eventLog.empty()) std::ofstream(folder / "events.log") << eventLog;
                took = 'y';
                if (write(channel[1], &took, 1)) pause();
            } catch (const engine::AlreadyRunning&) {
                if (write(channel[1], &took, 1)) _exit(1);
            }
            _exit(1);
        }
        char took = 'n';
        EXPECT_EQ(read(channel[0], &took, 1), 1);
        close(channel[0]);
        close(channel[1]);
        tookTheFolder = took == 'y';
    }
    ~OtherCopy() { Quit(); }

    /// However it ends, the kernel lets go of its lock.
    void Quit() {
        if (process < 0) return;
        kill(process, SIGKILL);
        waitpid(std::exchange(process, -1), nullptr, 0);
    }

    pid_t process = -1;
    bool tookTheFolder = false;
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
    if (bad.stopsTakingWrites) {
        std::filesystem::remove_all(dataFolder);
        std::ofstream(dataFolder) << "in the way";
    }
    for (const char* button : {"ShopButton", "Shop/Bar/Back", "BarracksButton", "Melee/Skins/Content/Civil",
                               "Details/Panel/Close", "Barracks/Bar/Back"}) {
        tour.Press(button);
    }
    const std::optional<playtest::Attempt> attempt = tour.player.PlayAttempt();
    ASSERT_TRUE(attempt);
    ASSERT_TRUE(tour.player.ReachHome());
    if (bad.stopsTakingWrites) {
        ASSERT_TRUE(attempt->won);
        const int level = SaveManager::currentSave().Level();
        double coins = SaveManager::currentSave().Coins();
        playtest::EndlessRun run(tour.player);
        ASSERT_TRUE(run.Enter() && run.Start() && run.Lose());
        coins += 100 * run.Wave();
        ASSERT_TRUE(run.Claim() && run.Leave());
        EXPECT_THAT(TakeErrors(), Each(HasSubstr("could not write")));

        std::filesystem::remove(dataFolder);
        EXPECT_TRUE(SaveManager::SaveGame());
        Restart();
        EXPECT_EQ(SaveManager::LoadGame().Level(), level) << "the level won while nothing could be written";
        EXPECT_EQ(SaveManager::currentSave().Coins(), coins) << "the endless run claimed then";
    }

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

TEST_F(BadSave, ADamagedSaveWithNoSpareIsShownAndPlayStartsAfresh) {
    tour.PrepareSave(7);
    std::ofstream(dataFolder / "DefaultGameSave.json") << R"({"DefaultGameData": {"_lev)";
    std::filesystem::remove(dataFolder / "DefaultGameSave.json.spare");
    LoadScene("Boot");
    EXPECT_THAT(Notice("The old save is kept in "),
                AllOf(StartsWith("Your saved progress was damaged\n"), HasSubstr(dataFolder.filename().string())));
    EXPECT_TRUE(exists(dataFolder / "DefaultGameSave.json.damaged-1"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is damaged")));

    // A folder that stops taking writes now is told of next, without cutting the first notice short.
    std::filesystem::remove_all(dataFolder);
    std::ofstream(dataFolder) << "in the way";
    SaveManager::SaveGame();
    Step();
    EXPECT_EQ(Line("Label"), "Your saved progress was damaged");
    EXPECT_THAT(Notice("Cannot write to "), StartsWith("Progress is not being saved\n"));
    EXPECT_EQ(tour.player.PlayAttempt().value().level, 1);
    TakeErrors();
}

/// What another copy does on the folder once it takes writes again, before this copy, which could not lock it at the
/// start, goes on.
struct Rival {
    const char* name;
    bool comesFirst = true;  // else it starts once this copy has saved there
    bool quits = false;
    std::string_view save = LEVEL_9;
    bool thisReloads = false;        // its save, as on coming back from the endless mode; else this copy saves
    bool deletesSave = false;        // once it has quit, leaving only its spare copy
    std::string_view eventLog = {};  // its own; if any, this copy has an event to log before it saves or reloads
};

const Rival RIVALS[] = {
    {"ThisCopyFirst", false},
    {"AnotherCopyPlays"},
    {"AnotherCopyCameAndWent", true, true},
    {"AnotherCopyPlaysWhenThisReloads", true, false, LEVEL_9, true},
    {"AnotherCopyCameAndWentBeforeThisReloads", true, true, LEVEL_9, true},
    {"AnotherCopyLeftADamagedSaveWhenThisReloads", true, false, DAMAGED, true},
    {"AnotherCopyCameAndWentAndItsSaveWasDeleted", true, true, LEVEL_9, false, true},
    {"AnotherCopyCameAndWentAndLeftASaveTooBigToRead", true, true, HUGE_SAVE},
    {"AnotherCopyCameAndWentAndLeftAFullEventLog", true, true, LEVEL_9, false, false, FULL_EVENT_LOG},
};

TEST_F(BadSave, AFolderThatTakesWritesAgainIsLockedUnlessAnotherCopyTookItFirst) {
    for (const Rival& rival : RIVALS) {
        SCOPED_TRACE(rival.name);
        tour.PrepareSave(1);
        std::filesystem::remove_all(dataFolder);
        std::ofstream(dataFolder) << "in the way";
        const engine::FolderLock claim(dataFolder);  // as the game takes it before it starts
        LoadScene("Boot");
        EXPECT_THAT(Notice("Cannot write to "), StartsWith("Progress is not being saved\n"));
        EXPECT_EQ(TakeErrors().size(), 2u);
        SaveManager::currentSave().SetLevel(2);  // won, but not saved
        EXPECT_FALSE(SaveManager::SaveGame());

        std::filesystem::remove(dataFolder);
        if (!rival.comesFirst) {
            EXPECT_TRUE(SaveManager::SaveGame());
            EXPECT_FALSE(OtherCopy(dataFolder).tookTheFolder);
            // With no other copy about, a folder that goes and comes back takes what it missed with the next write.
            std::filesystem::remove_all(dataFolder);
            std::ofstream(dataFolder) << "in the way";
            SaveManager::currentSave().SetLevel(3);
            EXPECT_FALSE(SaveManager::SaveGame());
            std::filesystem::remove(dataFolder);
            EXPECT_TRUE(SaveManager::SaveGame());
            EXPECT_EQ(SaveManager::LoadGame().Level(), 3);
            EXPECT_THAT(TakeErrors(), Each(Not(HasSubstr("another copy"))));
            EXPECT_FALSE(OtherCopy(dataFolder).tookTheFolder) << "this copy holds the folder again";
            continue;
        }
        OtherCopy other(dataFolder, rival.save, rival.deletesSave, rival.eventLog);
        ASSERT_TRUE(other.tookTheFolder);
        if (rival.quits) other.Quit();
        if (rival.deletesSave) std::filesystem::remove(dataFolder / "DefaultGameSave.json");
        if (!rival.eventLog.empty()) engine::RecordEvent("publisher level started 2");
        if (rival.thisReloads) {
            EXPECT_EQ(SaveManager::LoadGame().Level(), 2) << "this copy plays on with its own record";
        } else {
            EXPECT_FALSE(SaveManager::SaveGame());
        }
        EXPECT_THAT(Notice("The game is also running on "), StartsWith("Progress is not being saved\n"));
        EXPECT_FALSE(SaveManager::SaveGame()) << "nothing more is written there";
        EXPECT_THAT(TakeErrors(), AllOf(Contains(HasSubstr("DefaultGameSave.json")),
                                        Each(HasSubstr("another copy of the game has taken the data folder"))));
        const std::optional<std::string> others(rival.save);
        EXPECT_EQ(engine::ReadWholeFile(dataFolder / "DefaultGameSave.json"),
                  rival.deletesSave ? std::nullopt : others);
        EXPECT_EQ(engine::ReadWholeFile(dataFolder / "DefaultGameSave.json.spare"),
                  rival.deletesSave ? others : std::nullopt);
        EXPECT_FALSE(exists(dataFolder / "DefaultGameSave.json.damaged-1"));
        const std::optional<std::string> othersLog =
            rival.eventLog.empty() ? std::nullopt : std::optional<std::string>(rival.eventLog);
        EXPECT_TRUE(engine::ReadWholeFile(dataFolder / "events.log") == othersLog) << "nor is the event log written";
        EXPECT_FALSE(exists(dataFolder / "events.old.log")) << "or moved aside";
    }
}

}  // namespace

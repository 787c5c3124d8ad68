/*
 * Opens the level map from a stored save and checks its badges, the strokes between them and the
 * level scenes behind them. OpenAt saves the level and boots the map, which then shows up to two
 * levels on either side of it. A test that replaces a scene file does so before OpenAt, because
 * the files are read as the scenes load.
 */
#include "kit/flow/level_generator.h"
#include "kit/flow/loader.h"
#include "kit/save/save_manager.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/ui_graphics.h"
#include "playtest/hand.h"
#include "screens/map/map_manager.h"
#include "screens/map/map_ui_manager.h"
#include "screens/map/stage_item.h"
#include "support/test_world.h"

namespace {

using namespace Vostrel;
using testing::ElementsAre;
using testing::HasSubstr;

class LevelMap : public TestWorld {
public:
    void OpenAt(int level) {
        AddFile("data/scene_list.json", R"({"type": "SceneList", "scenes": ["MapBoot", "MapMain"]})");
        SaveManager::LoadGame().SetLevel(level);
        SaveManager::SaveGame();
        LoadScene("MapBoot");
        Wait(2);
    }

    /// What each badge shows: its texts, and a "*" for each star.
    static std::vector<std::string> Badges() {
        // Label texts come first and stars last, so a badge with the labels 1 and Tutorial and
        // three star images reads 1Tutorial***.
        std::vector<std::string> badges;
        for (const Ref<Object>& badge : MapUIManager::Instance()->stageImgs) {
            std::string& text = badges.emplace_back();
            for (const auto& label : badge->GetAllInChildren<Label>()) text += label->text;
            text.append(badge->Find("Stars")->GetAllInChildren<Image>().size(), '*');
        }
        return badges;
    }
};

TEST_F(LevelMap, ShowsBadgesAndStrokesAroundTheSavedLevel) {
    OpenAt(3);
    const auto map = MapUIManager::Instance();
    EXPECT_THAT(Badges(), ElementsAre("1Tutorial***", "2***", "3", "4", "5"));
    EXPECT_TRUE(map->CurrentStage->Owner().Find("Current")->IsActive());
    EXPECT_NEAR(Camera::Main()->WorldToViewport(map->CurrentStage->Owner().Position()).x, 0.5f, 0.01f);
    ASSERT_EQ(map->pathImgs.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const Image& stroke = *map->pathImgs[i];
        // Half the height above the stroke's centre is its far end, which must touch the next
        // badge: stroke 0 ends at badge 1, and five badges need four strokes.
        const Vec3 farEnd = stroke.Owner().ToWorld({0, stroke.GetRect()->Size().y / 2, 0});
        EXPECT_LT(glm::distance(farEnd, map->stageImgs[i + 1]->Position()), 0.01f);
        EXPECT_EQ(stroke.color.a, 1);
    }

    ASSERT_TRUE(playtest::Hand(*this).Press(Scenes::FindObject("MapScreen/Play")));
    Wait(0.5f);
    EXPECT_EQ(map->stageImgs[0]->LocalScale(), Vec3(0));
    EXPECT_FALSE(Scenes::FindObject("MapScreen")->Get<AudioSource>()->IsPlaying());

    MapManager::Instance()->DisableMap();
    Step();
    EXPECT_TRUE(Scenes::IsLoaded("SCN_Level_3"));
    EXPECT_FALSE(Scenes::IsLoaded("SCN_Level_4") || Scenes::IsLoaded("SCN_Map"));
}

TEST_F(LevelMap, ALevelWithoutASlotIsLoggedAndSkipped) {
    AddFile("scenes/SCN_Level_2.json", R"({"children": {"Nothing": {}}})");
    OpenAt(1);
    // The badge after the gap keeps its own number, 3, instead of moving up to 2.
    EXPECT_THAT(Badges(), ElementsAre("1Tutorial", "3"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("level 2")));
}

TEST_F(LevelMap, LevelsLoopAndShareTheirScenes) {
    AddFile("scenes/MapBoot.json", R"({"children": {"Loader": {
        "Loader": {"_levelGenerator": "."}, "LevelGenerator": {"levelCount": 4, "minLevelToLoop": 2}}}})");
    OpenAt(5);
    // Levels 3 to 7 are shown. Past the fourth they loop over scenes 2 to 4, so 5, 6 and 7 use 2,
    // 3 and 4. Scenes 3 and 4 occur twice but load once, which leaves three islands.
    EXPECT_THAT(MapManager::Instance()->mapSceneLevelsSpawned, ElementsAre(3, 4, 2, 3, 4));
    EXPECT_EQ(std::ranges::count(Scenes::Roots(), "Island", [](Ref<Object> root) { return root->name; }), 3);

    MapManager::Instance()->DisableMap();
    SaveManager::currentSave().SetLevel(6);
    Step();
    Loader::Instance()->LoadNextLevel();
    Step();
    // Level 6 loops to scene 3, loaded beside scene 2 of level 5.
    EXPECT_EQ(Loader::Instance()->LastLevelLoadedNumber, 3);
    EXPECT_TRUE(Scenes::IsLoaded("SCN_Level_2") && Scenes::IsLoaded("SCN_Level_3"));
}

}  // namespace

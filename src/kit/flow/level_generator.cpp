/*
 * Maps level numbers to scene names and loads the scene through the `Loader`, repeating part of
 * the scenes once levels outnumber them.
 */
#include "kit/flow/level_generator.h"

#include "kit/flow/loader.h"
#include "kit/save/save_manager.h"
#include "platform/fields.h"
#include "platform/number_text.h"

namespace TRAMELGameKit {

void LevelGenerator::Describe(Fields& f) {
    f("levelNamePrefix", levelNamePrefix);
    f("seed", seed);
    f("minLevelToLoop", minLevelToLoop).AtLeast(1);
    f("levelCount", levelCount).AtLeast(0);
    f("forceLevel", forceLevel);
    f("levelToForce", levelToForce);
}

int LevelGenerator::GetSceneLevelNumber(int levelNumber) const {
    const int span = levelCount + 1 - minLevelToLoop;
    // The span is 0 when `minLevelToLoop` is one past `levelCount`; the remainder below would then
    // be undefined.
    if (levelNumber <= levelCount || span == 0) return levelNumber;
    // With 4 scenes looping from 3, level 5 gives 3 + 2 % 2 = 3 and level 6 gives 4.
    return minLevelToLoop + (levelNumber - minLevelToLoop) % span;
}

std::string LevelGenerator::GetSceneLevelName(int levelToLoad) const {
    return levelNamePrefix + NumberText(levelToLoad);
}

void LevelGenerator::LoadLevel(int levelNumber) {
    // Holds the looped number: with the default fields, level 3 is remembered as scene 1.
    Loader::Instance()->LastLevelLoadedNumber = GetSceneLevelNumber(levelNumber);
    Loader::LoadLevelWithString(SceneOfLevel(levelNumber), LoadMode::Additive);
}

void LevelGenerator::LoadNextLevel() { LoadLevel(SavedLevel()); }

}  // namespace TRAMELGameKit

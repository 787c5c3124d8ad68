#pragma once

#include <string>

#include "kit/namespaces.h"

namespace TRAMELGameKit {

/// Knows which scene a level is played in. After the last scene they loop, from `minLevelToLoop` on.
class LevelGenerator : public Component {
public:
    void Describe(Fields& f) override;

    int LevelCount() const { return levelCount; }
    int GetSceneLevelNumber(int levelNumber) const;
    /// Of a scene's number, without looping.
    std::string GetSceneLevelName(int levelToLoad) const;
    std::string SceneOfLevel(int levelNumber) const { return GetSceneLevelName(GetSceneLevelNumber(levelNumber)); }

    /// Beside the scenes that are loaded; the `Loader` remembers the scene's number.
    void LoadLevel(int levelNumber);
    /// The saved level.
    void LoadNextLevel();
    void ForceLevel(std::string_view name) { ForceLevelFromUAConsoleName = name; }

    std::string ForceLevelFromUAConsoleName;

private:
    std::string levelNamePrefix = "SCN_Level_";
    int seed = 1;
    int minLevelToLoop = 1;
    int levelCount = 2;
    bool forceLevel = false;
    int levelToForce = 2;
};

}  // namespace TRAMELGameKit

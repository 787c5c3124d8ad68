#pragma once

#include "kit/core/singleton.h"
#include "kit/timers/waits.h"
#include "platform/scenes.h"

namespace Vostrel {
class LevelHandler;
}

namespace TRAMELGameKit {

class LevelGenerator;

/// The start of a game whose levels are scenes: it loads the save, the map and the second listed scene.
class Loader : public Singleton<Loader>, public Waits<Loader> {
public:
    Loader() : Waits(WaitClock::Real) {}
    void Describe(Fields& f) override;

    /// Does nothing for a scene that is loaded.
    static void LoadLevelWithString(std::string_view name, LoadMode mode);
    static void UnLoadLevelWithString(std::string_view name);

    void LoadMapScene();
    void LoadUpgradeScene();
    void UnloadMapScene();
    void UnloadMapModel();
    void UnloadUpgradeScene();

    /// Saves first.
    void LoadNextLevel();
    void LoadLevel(int levelNumber);
    void UnloadLevel(int levelNumber);
    /// Always empty: the loader keeps no level slots.
    Ref<LevelHandler> GetLevel(int /*levelNumber*/) const { return {}; }
    void LoadSave();
    using Waits::WaitToExecute;

    Ref<LevelGenerator> GetLevelGenerator() const { return _levelGenerator; }

    int LastLevelLoadedNumber = 0;

private:
    void Created() override;

    Ref<LevelGenerator> _levelGenerator;
};

}  // namespace TRAMELGameKit

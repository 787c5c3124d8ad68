#pragma once

#include "kit/core/singleton.h"

namespace Vostrel {

class LoadingScreen;
class TownGenerator;

/// Leads from the boot scene to the game, behind the loading overlay.
class LoadGame : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Started() override;

    Ref<LoadingScreen> loadingScreen;
    float loadingScreenDuration = 0;  // seconds
};

/// Loads the player's record and has the town built. It comes first in its scene, before anything reads the record.
class LoaderV2 : public Singleton<LoaderV2> {
public:
    void Describe(Fields& f) override;

    void GenerateLevels();

    Ref<TownGenerator> townGenerator;  // empty in a scene whose street is fixed

protected:
    void Created() override;

private:
    void Started() override { GenerateLevels(); }
    static void LoadSave();
};

}  // namespace Vostrel

/*
 * Brings the game up: one component shows the loading screen while the game scene loads, the other
 * reads the save and passes level generation on to the town.
 */
#include "level/flow/loaders.h"

#include "kit/save/save_manager.h"
#include "level/town/town_generator.h"
#include "platform/fields.h"
#include "platform/scenes.h"
#include "screens/loading/loading_screen.h"

namespace Vostrel {

void LoadGame::Describe(Fields& f) {
    f("loadingScreen", loadingScreen);
    f("loadingScreenDuration", loadingScreenDuration).AtLeast(0);
}

void LoadGame::Started() {
    // Shown first, so it covers the asynchronous load that follows.
    loadingScreen->TryLoadScreen(loadingScreenDuration);
    Scenes::LoadAsync("Game");
}

void LoaderV2::Describe(Fields& f) { f("townGenerator", townGenerator).Optional(); }

void LoaderV2::Created() {
    Singleton::Created();
    // A duplicate must not load, as that would read the save a second time.
    if (IsInstance()) LoadSave();
}

void LoaderV2::LoadSave() {
    SaveManager::LoadGame();
    // Listeners are told after the load, when the new record is in place.
    SaveManager::NotifyCurrentSaveChange();
}

void LoaderV2::GenerateLevels() {
    if (townGenerator) townGenerator->GenerateLevels();
}

}  // namespace Vostrel

/*
 * Runs the upgrade stage: finds platforms by unit name, switches its camera, moves the scene and
 * leaves for the map. Created builds the dictionary from the platform list once, and GetPlatform
 * reads only that dictionary, so it works only after creation and does not notice later changes to
 * the list or to a unitName.
 */
#include "meta/stage/upgrade_manager.h"

#include "kit/flow/loader.h"
#include "meta/stage/upgrade_platform.h"
#include "platform/camera.h"
#include "platform/fields.h"
#include "screens/map/map_manager.h"

namespace Vostrel {

void UpgradeManager::Describe(Fields& f) {
    f("upgradePlatforms", upgradePlatforms);
    f("vCamUpgrade", vCamUpgrade);
    f("scenePivot", scenePivot);
}

void UpgradeManager::Created() {
    Singleton::Created();
    for (const Ref<UpgradePlatform>& stand : upgradePlatforms) {
        // emplace leaves an existing entry alone and reports false, so a repeated name stops
        // creation instead of hiding a platform.
        if (!upgradePlatformDictionary.emplace(stand->unitName, stand).second) {
            throw std::invalid_argument("two upgrade platforms are named " + stand->unitName);
        }
    }
    // The stage camera starts switched off, until EnableUpgradeCamera(true).
    EnableUpgradeCamera(false);
}

void UpgradeManager::EnableUpgradeCamera(bool enabled) { vCamUpgrade->Owner().SetActive(enabled); }

void UpgradeManager::MoveScene(Vec3 position, Quat rotation) {
    scenePivot->SetPosition(position);
    scenePivot->SetRotation(rotation);
}

void UpgradeManager::StartUpgradeToMapTransition() {
    Loader::Instance()->LoadMapScene();
    MapManager::IsFirstLoad() = false;
}

Ref<UpgradePlatform> UpgradeManager::GetPlatform(std::string_view name) const {
    const auto found = upgradePlatformDictionary.find(name);
    if (found == upgradePlatformDictionary.end()) {
        throw std::out_of_range("there is no upgrade platform named " + std::string(name));
    }
    return found->second;
}

}  // namespace Vostrel

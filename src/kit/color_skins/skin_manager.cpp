/*
 * Works out a colour scheme from the saved level and applies it to the items of a level. `Started`
 * reads the level, `SetSkins` turns it into a scheme index, and the overload with an argument
 * checks the items before changing one. `SkinModules` later reads `CurrentSkinIndex` to show the
 * matching object.
 */
#include "kit/color_skins/skin_manager.h"

#include "kit/save/save_manager.h"
#include "platform/fields.h"
#include "platform/log.h"

namespace TRAMELGameKit {

namespace {

bool CheckScheme(const Component& item, int scheme, std::size_t schemeCount) {
    // The sign needs its own test because `std::cmp_less` compares true values, and -1 is less
    // than any count.
    const bool known = scheme >= 0 && std::cmp_less(scheme, schemeCount);
    if (!known) Log::Error("{}: has no colour scheme {}, only {} from 0", item.Owner().Path(), scheme, schemeCount);
    return known;
}

}  // namespace

void SkinManager::Describe(Fields& f) {
    f("skinItems", skinItems);
    f("skinItemsCustomParam", skinItemsCustomParam);
    f("skinItemsCustomHDRParam", skinItemsCustomHDRParam);
    f("skinItemsLightColor", skinItemsLightColor);
    f("skinItemsReplaceMaterialParam", skinItemsReplaceMaterialParam);
    f("skinItemsReplaceTextureParam", skinItemsReplaceTextureParam);
    f("changeSkin", changeSkin);
    f("changeSkinEveryLevel", changeSkinEveryLevel).AtLeast(1);
    f("hardSetSkin", hardSetSkin);
    f("hardSetSkinIndex", hardSetSkinIndex);
}

void SkinManager::Expose(Methods& m) {
    m("SetSkin0", this, &SkinManager::SetSkin0);
    m("SetSkin1", this, &SkinManager::SetSkin1);
    m("SetSkin2", this, &SkinManager::SetSkin2);
    m("SetSkin3", this, &SkinManager::SetSkin3);
}

void SkinManager::Started() {
    // Without a replace-material item nothing is applied here, since the first of them sets the
    // number of schemes.
    if (skinItemsReplaceMaterialParam.empty()) return;
    differentColorsCount = static_cast<int>(skinItemsReplaceMaterialParam.front()->SchemeCount());
    currentLevel = SavedLevel();
    if (!changeSkin) return;
    SetSkins();
    if (currentLevel == 1) SetSkins(0);
}

void SkinManager::SetSkins() {
    // With 5 levels per scheme and 3 schemes, level 4 gives 0, level 5 gives 1 and level 15 gives
    // 3, which wraps to 0.
    int scheme = FloorToInt(static_cast<float>(currentLevel) / static_cast<float>(changeSkinEveryLevel));
    if (differentColorsCount != 0) scheme %= differentColorsCount;
    if (SetSkins(scheme)) CurrentSkinIndex = scheme;
}

bool SkinManager::SetSkins(int scheme) {
    const std::vector<Ref<SkinItem>> items = Items();
    // Two passes, so that a scheme missing from the last item is found before the first one has
    // changed.
    for (const Ref<SkinItem>& item : items) {
        if (!CheckScheme(*item, scheme, item->SchemeCount())) return false;
    }
    for (const Ref<SkinItem>& item : items) item->Apply(scheme);
    return true;
}

std::vector<Ref<SkinItem>> SkinManager::Items() const {
    std::vector<Ref<SkinItem>> items;
    // Appends the lists in the order given, which is also the order of `Apply`: if two items write
    // the same property, the later one wins.
    const auto add = [&items](const auto&... lists) { (items.insert(items.end(), lists.begin(), lists.end()), ...); };
    add(skinItems, skinItemsCustomParam, skinItemsCustomHDRParam, skinItemsLightColor, skinItemsReplaceMaterialParam,
        skinItemsReplaceTextureParam);
    return items;
}

void SkinModules::Describe(Fields& f) { f("parents", parents); }

void SkinModules::Created() {
    // All are hidden first; `Started` then shows one, or none if the index has no object.
    for (const Ref<Object>& parent : parents) parent->SetActive(false);
}

void SkinModules::Started() {
    const int scheme = SkinManager::Instance()->CurrentSkinIndex;
    if (CheckScheme(*this, scheme, parents.size())) parents[scheme]->SetActive(true);
}

}  // namespace TRAMELGameKit

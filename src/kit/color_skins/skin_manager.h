#pragma once

#include <vector>

#include "kit/color_skins/skin_items.h"
#include "kit/core/singleton.h"

namespace TRAMELGameKit {

/// Gives a level one of several colour schemes, the next one every few levels. The first replace-material item says how
/// many there are.
class SkinManager : public Singleton<SkinManager> {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    /// The scheme of the saved level, which becomes `CurrentSkinIndex`.
    void SetSkins();
    /// A scheme that some item lacks is an error line, and changes nothing.
    bool SetSkins(int scheme);
    void SetSkin0() { SetSkins(0); }
    void SetSkin1() { SetSkins(1); }
    void SetSkin2() { SetSkins(2); }
    void SetSkin3() { SetSkins(3); }

    int CurrentSkinIndex = 0;

private:
    void Started() override;
    std::vector<Ref<SkinItem>> Items() const;

    std::vector<Ref<SkinItemColor>> skinItems;
    std::vector<Ref<SkinItemCustomParam>> skinItemsCustomParam;
    std::vector<Ref<SkinItemCustomHDRParam>> skinItemsCustomHDRParam;
    std::vector<Ref<SkinItemLightColor>> skinItemsLightColor;
    std::vector<Ref<SkinItemReplaceMaterial>> skinItemsReplaceMaterialParam;
    std::vector<Ref<SkinItemReplaceTexture>> skinItemsReplaceTextureParam;
    bool changeSkin = false;
    int changeSkinEveryLevel = 5;
    bool hardSetSkin = false;
    int hardSetSkinIndex = 0;

    int currentLevel = 0;
    int differentColorsCount = 0;
};

/// Shows the one of its objects that belongs to the current scheme. It must start after the `SkinManager`.
class SkinModules : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Created() override;
    void Started() override;

    std::vector<Ref<Object>> parents;
};

}  // namespace TRAMELGameKit

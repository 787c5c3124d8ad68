#pragma once

#include <vector>

#include "battle/data/unit_type.h"
#include "meta/declarations.h"
#include "meta/skins/skin_type.h"

namespace Vostrel {

/// The barracks' row for one kind of unit: a cell for each skin as its children, owned ones first, and a preview of
/// the equipped skin. It is filled each time it is enabled.
class UnitSkinList : public Component {
public:
    void Describe(Fields& f) override;

    void Init();
    /// Replaces the preview with the model of the equipped skin.
    void UpdateCurrentSkin(UnitType unitType);
    void UpdateCurrentSkin() { UpdateCurrentSkin(_unitType); }
    void RemoveModel();
    void SortButtonListById();
    void SortLockedSkins();
    void UpdateGems();

    void SkinButton_OnSelect(int id);
    void SkinButton_OnClick(Ref<UnitSkinButton> cell);
    void Skin_OnBought(Ref<UnitSkinButton> cell);
    void UIManager_OnPopUpDisplayed(bool shown);
    void BtnGemBonus_OnClick();

private:
    void Enabled() override;
    void Disabled() override;
    void ProvideCells(std::size_t count);
    void FillCell(int id, Ref<SkinProgression> skin);

    Ref<Screen_Barracks> _screen;
    Ref<Label> _level;
    Ref<Object> _unitContainer;  // the parent of the preview
    UnitType _unitType = UnitType::None;
    Ref<Template> _skinButtonPrefab;
    std::vector<Ref<UnitSkinButton>> _skinButtons;
    Ref<Object> emptySpace;  // stays last in the row
    Ref<UISmoothInt> txtGems;
    Ref<ScrollView> _scrollRect;

    SkinType _currentSkin = SkinType::Default;
    Ref<Object> _displayModel;
    int _selectedButton = 0;
    std::vector<Ref<UnitSkinButton>> unlockedSkins, lockedSkins;
};

}  // namespace Vostrel

/*
 * Declares a cell that holds one skin's state and reports input through two events, leaving the
 * response to its listeners. OnClick hands over the cell itself, while OnSelect hands over its id,
 * which UnitSkinList uses as an index into its cells.
 */
#pragma once

#include <vector>

#include "battle/data/unit_type.h"
#include "meta/declarations.h"
#include "meta/skins/skin_type.h"

namespace Vostrel {

/// One skin in a row of the barracks: its tier and progress when owned, its last tier and price when locked.
class UnitSkinButton : public Component {
public:
    void Describe(Fields& f) override;

    void Init(int newId, UnitType type, SkinType newSkinType, Ref<SkinProgression> skin, int level, int tier,
              Ref<ScrollView> view);
    // Swaps the panels and refills the one shown, so it needs the data that Init stores.
    void SetLocked(bool value);
    void SetSelected(bool value);
    void UpdatePanelInfos(UnitType unitType);
    void Display() { OnClick(this); }
    void Select() { OnSelect(id); }
    void ShopButton_OnBuy();

    // Follows `locked`, so the same call gives a different image after a purchase.
    Ref<Image> icon() const { return locked ? _iconLocked : _iconUnlocked; }
    float Cost() const { return _cost; }
    UnitType Type() const { return _type; }
    bool IsSelected() const { return _selected; }

    Event<Ref<UnitSkinButton>> OnClick;
    Event<int> OnSelect;

    bool locked = true;
    int id = 0;  // its place in the catalogue's list
    SkinType skinType = SkinType::Default;
    // The first tier while the skin is locked, otherwise the tier given to Init; a purchase leaves
    // it as it is.
    Ref<UnitTierData> tierData;
    Ref<SkinProgression> skinProgression;

private:
    void Disabled() override;
    void ShowOffer();

    Ref<Object> _lockedObject, _unlockedObject;
    Ref<Image> _iconLocked, _iconUnlocked;
    Ref<Label> _price;
    Ref<ShopButton> _buyShopButton;
    Ref<ScrollUIButton> _selectButton;
    Ref<Object> _selectionTransform;
    Ref<Label> _currentTier, _nextTier;
    std::vector<Ref<Object>> filledSliderImgs;
    Ref<Object> _maxTierObject, _nextTierObject, _sliderObject;

    UnitType _type = UnitType::None;
    float _cost = 0;
    bool _selected = false;
};

}  // namespace Vostrel

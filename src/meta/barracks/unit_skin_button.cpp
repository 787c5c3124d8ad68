/*
 * Runs one skin's cell, which is either locked and shows an offer or owned and shows tier
 * progress. Init stores the skin's data and ends in SetLocked, which switches between the two
 * panels and refreshes the one in view. A purchase goes through ShopButton_OnBuy, which raises the
 * skin's level and then turns the same cell into an owned one.
 */
#include "meta/barracks/unit_skin_button.h"

#include "battle/data/unit_tier_data.h"
#include "kit/ui/ui_button.h"
#include "meta/shop/shop_button.h"
#include "meta/skins/barracks_manager.h"
#include "meta/skins/tier_progress.h"
#include "platform/fields.h"
#include "platform/number_text.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace Vostrel {

void UnitSkinButton::Describe(Fields& f) {
    f("_lockedObject", _lockedObject);
    f("_iconLocked", _iconLocked);
    f("_price", _price);
    f("_buyShopButton", _buyShopButton);
    f("_selectButton", _selectButton);
    f("_unlockedObject", _unlockedObject);
    f("_iconUnlocked", _iconUnlocked);
    f("_selectionTransform", _selectionTransform);
    f("_currentTier", _currentTier);
    f("_nextTier", _nextTier);
    f("filledSliderImgs", filledSliderImgs);
    f("_maxTierObject", _maxTierObject);
    f("_nextTierObject", _nextTierObject);
    f("_sliderObject", _sliderObject);
    f("locked", locked);
}

void UnitSkinButton::Disabled() {
    _buyShopButton->OnBuy.RemoveAll(this);
    _selectButton->OnClick.RemoveAll(this);
}

void UnitSkinButton::Init(int newId, UnitType type, SkinType newSkinType, Ref<SkinProgression> skin, int level,
                          int tier, Ref<ScrollView> view) {
    id = newId;
    _type = type;
    skinType = newSkinType;
    skinProgression = skin;
    _cost = static_cast<float>(skin->price);
    // A negative level means the skin is not owned. `tier` is ignored then and the first tier is
    // used.
    tierData = skin->unitTierDatas.at(level < 0 ? 0 : tier);
    _iconUnlocked->sprite = tierData->icon;
    _selectButton->ScrollRectParent = view;
    _selectButton->OnClick.Add(this, &UnitSkinButton::Display);
    // Comes last because the locked panel reads _cost, tierData and skinProgression, set above.
    SetLocked(level < 0);
}

void UnitSkinButton::SetLocked(bool value) {
    locked = value;
    _lockedObject->SetActive(locked);
    _unlockedObject->SetActive(!locked);
    if (locked) {
        ShowOffer();
    } else {
        UpdatePanelInfos(_type);
    }
}

void UnitSkinButton::ShowOffer() {
    _buyShopButton->productDetail = {ProductDetail::ShopItemType::SKIN, _cost, 1, tierData->icon};
    // A skin with an unlock condition is not for sale here, so its buy button stays hidden.
    _buyShopButton->Owner().SetActive(!skinProgression->unlockCondition);
    _price->text = NumberText(_cost);
    _iconLocked->sprite = skinProgression->LastTierData()->icon;
}

void UnitSkinButton::UpdatePanelInfos(UnitType unitType) {
    const TierProgress progress = TierProgress::Of(unitType, skinType);
    progress.Show(*_currentTier, *_nextTier, filledSliderImgs);
    progress.ChooseLook(*_maxTierObject, *_nextTierObject, *_sliderObject);
}

void UnitSkinButton::SetSelected(bool value) {
    _selected = value;
    // A scale still running from an earlier selection would pull against the new one.
    Tweens::KillAll(_selectionTransform);
    Tweens::Scale(_selectionTransform, value ? 1.0f : 0.0f, 0.25f).Unscaled();
}

void UnitSkinButton::ShopButton_OnBuy() {
    _buyShopButton->OnBuy.RemoveAll(this);
    // The level must rise before SetLocked, which reads the skin's progress to fill the owned
    // panel.
    BarracksManager::Instance()->LevelUpSkin(_type, skinType);
    SetLocked(false);
}

}  // namespace Vostrel

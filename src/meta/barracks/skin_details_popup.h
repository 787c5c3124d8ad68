#pragma once

#include <vector>

#include "battle/data/unit_type.h"
#include "meta/declarations.h"
#include "meta/skins/skin_type.h"
#include "platform/tween.h"

namespace Vostrel {

/// One skin with its model, tiers and bonuses. A locked skin can be bought here, an owned one equipped.
class SkinDetailsPopup : public Component {
public:
    void Describe(Fields& f) override;

    /// Both fill the popup and open it.
    void Init(Ref<UnitSkinButton> cell);
    void Init(Ref<SkinProgression> skin);
    void Open();
    virtual void Close();
    void CloseImmediate();
    virtual void OnCompleteClose();

    void Equip();
    void OnEquip();
    /// The buy button has taken the gems.
    void ShopButton_OnBuy();
    void ShopButton_OnMissingCurrency() { CloseImmediate(); }

    void DisplayModel();
    void DestroyModel();
    void UpdateTierProgression(UnitType unitType, SkinType skinType);
    void ShowUnlockCondition(bool shown);

    Event<bool> OnDisplay;
    Event<Ref<UnitSkinButton>> OnBought;

private:
    void Enabled() override;
    void Disabled() override;
    void Show(Ref<SkinProgression> skin);
    void ShowIdentity();
    void ShowOwned();
    void ShowLocked();

    // The skin's last tier.
    Ref<Object> masterSkinObject;
    Ref<Image> masterSkinIcon;
    Ref<Label> maxTierLevel;
    Ref<Object> masterSkinLockedContent, masterSkinUnlockedContent;
    Ref<CanvasGroup> masterSkinCanvasGroup;

    // The way there.
    Ref<UILevelSlider> levelSlider;
    Ref<Object> progressObject, nextTierObject, sliderObject, maxTierObject;
    Ref<Label> currentTier, nextTier;
    std::vector<Ref<Object>> filledSliderImgs;
    Ref<Object> previewObject;  // stands in for the progress while the skin is locked

    Ref<UIButton> equipButton, closeButton;
    Ref<ShopButton> buyButton;
    Ref<Label> priceText, equipText, noBonusTxt, unlockConditionTxt;
    Ref<Object> modelContainer;
    Ref<Image> unitIcon;
    Ref<Label> unitName, unitTier;
    Ref<Object> layoutRect;
    Ref<CanvasGroup> canvasGroup;
    Ref<UIBonusList> bonusList;

    Ref<UnitSkinButton> _currentSkinInfo;  // the cell that opened the popup, if one did
    Ref<UnitTierData> tierData;
    Ref<SkinProgression> skinProgression;
    Ref<Object> _model;
    Tween _modelScaleTween;
};

/// Lets the home screen go on to its next new skin when it has closed.
class SkinDetailsPopupUnlock : public SkinDetailsPopup {
public:
    void OnCompleteClose() override;
};

}  // namespace Vostrel

/*
 * Fills one popup with a skin and closes it again, by a fade or at once. Both Init calls note
 * whether a cell asked and hand over to Show, which opens the popup, looks up the tier data and
 * chooses between the owned and the locked view. The buttons then lead to OnEquip or
 * ShopButton_OnBuy. Closing deactivates the object, and Disabled takes off the listeners that Show
 * added. The skin and the cell stay set after closing, so ShopButton_OnBuy can close first and
 * still use them.
 */
#include "meta/barracks/skin_details_popup.h"

#include <fmt/core.h>

#include "battle/data/unit_tier_data.h"
#include "bridge/ovra_manager.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "meta/barracks/popup_fade.h"
#include "meta/barracks/unit_preview.h"
#include "meta/barracks/unit_skin_button.h"
#include "meta/shop/shop_button.h"
#include "meta/skins/barracks_manager.h"
#include "meta/skins/skin_unlock_condition.h"
#include "meta/skins/tier_progress.h"
#include "platform/fields.h"
#include "platform/number_text.h"
#include "platform/ui.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/screen_upgrade.h"
#include "screens/widgets/ui_bonus_list.h"
#include "screens/widgets/ui_level_slider.h"

namespace Vostrel {

void SkinDetailsPopup::Describe(Fields& f) {
    f("masterSkinObject", masterSkinObject);
    f("masterSkinIcon", masterSkinIcon);
    f("maxTierLevel", maxTierLevel);
    f("masterSkinLockedContent", masterSkinLockedContent);
    f("masterSkinUnlockedContent", masterSkinUnlockedContent);
    f("masterSkinCanvasGroup", masterSkinCanvasGroup);
    f("levelSlider", levelSlider);
    f("progressObject", progressObject);
    f("nextTierObject", nextTierObject);
    f("sliderObject", sliderObject);
    f("maxTierObject", maxTierObject);
    f("currentTier", currentTier);
    f("nextTier", nextTier);
    f("filledSliderImgs", filledSliderImgs);
    f("previewObject", previewObject);
    f("equipButton", equipButton);
    f("buyButton", buyButton);
    f("closeButton", closeButton);
    f("priceText", priceText);
    f("equipText", equipText);
    f("noBonusTxt", noBonusTxt);
    f("unlockConditionTxt", unlockConditionTxt);
    f("modelContainer", modelContainer);
    f("unitIcon", unitIcon);
    f("unitName", unitName);
    f("unitTier", unitTier);
    f("layoutRect", layoutRect);
    f("canvasGroup", canvasGroup);
    f("bonusList", bonusList);
}

void SkinDetailsPopup::Enabled() {
    closeButton->OnClick.Add(this, &SkinDetailsPopup::Close);
    OVRAManager::instance()->OnShowAdPlaque(VideoData::p_pause, SavedLevel());
    OVRAManager::instance()->OnShowMSG(VideoData::load_msg);
}

// The buttons get new listeners whenever a skin is shown; if the old ones stayed, a later opening
// would add to them and one click would run several.
void SkinDetailsPopup::Disabled() {
    DestroyModel();
    _modelScaleTween.Kill();
    closeButton->OnClick.RemoveAll(this);
    equipButton->OnClick.RemoveAll(this);
    buyButton->OnBuy.RemoveAll(this);
    buyButton->OnMissingCurrency.RemoveAll(this);
    if (const auto bridge = OVRAManager::instance()) bridge->OnHideMSG(VideoData::load_msg);
}

void SkinDetailsPopup::Init(Ref<UnitSkinButton> cell) {
    _currentSkinInfo = cell;
    Show(cell->skinProgression);
}

void SkinDetailsPopup::Init(Ref<SkinProgression> skin) {
    // Forgets the cell of an earlier opening, which Equip would otherwise select.
    _currentSkinInfo = nullptr;
    Show(skin);
}

void SkinDetailsPopup::Show(Ref<SkinProgression> skin) {
    Open();
    skinProgression = skin;
    OnDisplay(true);
    tierData = BarracksManager::Instance()->GetUnitTierData(skin->unitType, skin->skinType);
    ShowIdentity();
    DisplayModel();

    const bool owned = BarracksManager::Instance()->IsSkinUnlocked(skin->unitType, skin->skinType);
    masterSkinObject->SetActive(owned);
    progressObject->SetActive(owned);
    equipButton->Owner().SetActive(owned);
    previewObject->SetActive(!owned);
    unitTier->Owner().SetActive(!owned);
    // A locked skin shows either the buy button or its unlock condition, not both.
    buyButton->Owner().SetActive(!owned && !skin->unlockCondition);
    if (owned) {
        ShowOwned();
    } else {
        ShowLocked();
    }
    ShowUnlockCondition(!owned && skin->unlockCondition);
    // Comes after ShowUnlockCondition, which switches the same label; the bonus count decides in
    // the end.
    noBonusTxt->Owner().SetActive(tierData->AllBonusCount() == 0);
    Layout::RebuildNow(*layoutRect);
}

void SkinDetailsPopup::ShowIdentity() {
    unitName->text = skinProgression->uiName;
    unitTier->text = fmt::format("级别 {}", tierData->tier);
    unitIcon->sprite = tierData->icon;
    levelSlider->Init(tierData);
    masterSkinIcon->sprite = skinProgression->LastTierData()->icon;
    maxTierLevel->text = NumberText(skinProgression->TierCount());
}

void SkinDetailsPopup::ShowOwned() {
    bonusList->Populate(tierData->AllBonuses(), tierData->tier);
    const bool equipped = BarracksManager::Instance()->IsSelected(skinProgression->unitType, skinProgression->skinType);
    equipButton->Enable(!equipped);
    equipText->text = equipped ? "使用中" : "使用";
    equipButton->OnClick.Add(this, &SkinDetailsPopup::OnEquip);
    UpdateTierProgression(skinProgression->unitType, skinProgression->skinType);
}

// Lists the last tier's bonuses, where ShowOwned lists those of the current tier. The purchase is
// set up even when an unlock condition hides the button.
void SkinDetailsPopup::ShowLocked() {
    const UnitTierData& last = *skinProgression->LastTierData();
    bonusList->Populate(last.AllBonuses(), last.tier);
    const int price = skinProgression->price;
    priceText->text = NumberText(price);
    buyButton->productDetail = {ProductDetail::ShopItemType::SKIN, static_cast<float>(price), 1, tierData->icon};
    buyButton->OnBuy.Add(this, &SkinDetailsPopup::ShopButton_OnBuy);
    buyButton->OnMissingCurrency.Add(this, &SkinDetailsPopup::ShopButton_OnMissingCurrency);
    // Exactly the price is enough: 500 gems pass for a price of 500. The comparison is made once,
    // when the skin is shown.
    buyButton->UiButton()->SetEnabledColor(SaveManager::currentSave().Gems() >= price);
    if (skinProgression->unlockCondition) unlockConditionTxt->text = skinProgression->unlockCondition->description;
}

void SkinDetailsPopup::ShowUnlockCondition(bool shown) {
    unlockConditionTxt->Owner().SetActive(shown);
    bonusList->Owner().SetActive(!shown);
    noBonusTxt->Owner().SetActive(!shown);
}

void SkinDetailsPopup::UpdateTierProgression(UnitType unitType, SkinType skinType) {
    const TierProgress progress = TierProgress::Of(unitType, skinType);
    progress.Show(*currentTier, *nextTier, filledSliderImgs);
    progress.ChooseLook(*maxTierObject, *nextTierObject, *sliderObject);
    masterSkinCanvasGroup->alpha = progress.maxed ? 1 : 0.5f;
    masterSkinLockedContent->SetActive(!progress.maxed);
    masterSkinUnlockedContent->SetActive(progress.maxed);
}

void SkinDetailsPopup::DisplayModel() {
    // Else a second call would leave the first model in the container.
    DestroyModel();
    _model = UnitPreview::Create(*tierData, modelContainer, Owner().layer);
    _modelScaleTween = UnitPreview::Grow(_model, *tierData, 0.5f);
}

void SkinDetailsPopup::DestroyModel() {
    Destroy(_model);
    _model = nullptr;
}

void SkinDetailsPopup::ShopButton_OnBuy() {
    CloseImmediate();
    BarracksManager::Instance()->LevelUpSkin(skinProgression->unitType, skinProgression->skinType);
    Equip();
    // Only a cell has a lock to lift: when the popup was opened from a skin alone, the purchase
    // ends here and OnBought is not raised.
    if (!_currentSkinInfo) return;
    _currentSkinInfo->SetLocked(false);
    OnBought(_currentSkinInfo);
}

void SkinDetailsPopup::Equip() {
    if (_currentSkinInfo) {
        _currentSkinInfo->Select();
    } else {
        BarracksManager::Instance()->SelectSkin(skinProgression->unitType, skinProgression->skinType);
    }
}

void SkinDetailsPopup::OnEquip() {
    Equip();
    Close();
}

void SkinDetailsPopup::Open() {
    // Makes the fade start from nothing. It runs on unscaled time, so slowed or paused game time
    // does not hold it up.
    canvasGroup->alpha = 0;
    PopupFade::In(Owner(), canvasGroup).Unscaled();
}

void SkinDetailsPopup::Close() {
    // The popup can be destroyed before the fade ends, hence the check. Opening it again within
    // those 0.2 s ends this tween, and the popup stays.
    PopupFade::Out(canvasGroup).Unscaled().OnComplete([self = Ref<SkinDetailsPopup>(this)] {
        if (self) self->OnCompleteClose();
    });
    // The growth that DisplayModel began may still run and would pull against the shrinking.
    _modelScaleTween.Kill();
    if (_model) _modelScaleTween = Tweens::Scale(_model, 0.0f, PopupFade::SECONDS).Unscaled();
}

void SkinDetailsPopup::OnCompleteClose() {
    Owner().SetActive(false);
    OnDisplay(false);
}

void SkinDetailsPopup::CloseImmediate() {
    // A popup that is already closed must not raise OnDisplay(false) again, for instance when the
    // screen is disabled.
    if (!Owner().IsActive()) return;
    // Naming the class bypasses the override, so closing this way does not tell the home screen.
    SkinDetailsPopup::OnCompleteClose();
    // No fade out runs here, so touches are turned off by hand.
    PopupFade::TakeTouches(*canvasGroup, false);
}

// The popup is switched off before the home screen hears of it. In the other order, a popup opened
// for the next skin during that call would be switched off again.
void SkinDetailsPopupUnlock::OnCompleteClose() {
    SkinDetailsPopup::OnCompleteClose();
    UIManager::Instance()->Screens().upgradeScreen->NotifySkinPopupClosed();
}

}  // namespace Vostrel

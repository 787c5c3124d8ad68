/*
 * Fills a popup with one tier's level, icon, name and bonuses, stands the tier's model in it and
 * fades the panel in. TierPopup supplies these steps and its subclasses order them: UILevelUp
 * shows the model at once, while UISkinTierDetailPopup may first grow the model of the tier before
 * and then swap it in a burst. Both work on `unit`, the one model the popup holds at a time.
 * Closing destroys that model first, and OnClosed runs once the panel has faded out.
 */
#include "meta/barracks/tier_popups.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "battle/data/unit_tier_data.h"
#include "bridge/ovra_manager.h"
#include "kit/save/save_manager.h"
#include "meta/barracks/popup_fade.h"
#include "meta/barracks/unit_preview.h"
#include "meta/skins/barracks_manager.h"
#include "platform/fields.h"
#include "platform/ui.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/screen_upgrade.h"
#include "screens/widgets/rotate_pad.h"
#include "screens/widgets/ui_bonus_list.h"
#include "screens/widgets/ui_level_slider.h"

namespace Vostrel {

void TierPopup::Describe(Fields& f) {
    f("levelText", levelText);
    f("image", image);
    f("unitGrade", unitGrade);
    f("bonusList", bonusList).Optional();
    f("noBonusText", noBonusText).Optional();
    f("levelSlider", levelSlider).Optional();
    f("unitTransform", unitTransform);
    // Both or neither must be set, because ShowTier tests bonusList alone and then uses
    // noBonusText without asking.
    if (f.Has("bonusList") != f.Has("noBonusText")) f.Refuse("noBonusText", "goes together with bonusList");
}

void TierPopup::Expose(Methods& m) { m("Close", this, &TierPopup::Close); }

void TierPopup::Loaded() {
    canvasGroup = Get<CanvasGroup>();
    if (!canvasGroup) throw std::invalid_argument("needs a CanvasGroup on its object");
}

void TierPopup::SetLevel(int level) {
    // With the barracks enabled, level 3 reads "Tier 3"; otherwise it reads "3".
    levelText->text = fmt::format("{}{}", BarracksManager::Instance()->EnableBarracks() ? "Tier " : "", level);
}

void TierPopup::SetSprite(Ref<Sprite> sprite) { image->sprite = sprite; }

void TierPopup::ShowTier(Ref<UnitTierData> tierData) {
    SetLevel(tierData->UITier());
    SetSprite(tierData->icon);
    unitGrade->text = tierData->tierName + " !";
    if (bonusList) {
        const auto bonuses = tierData->AllBonuses();
        bonusList->Owner().SetActive(!bonuses.empty());
        noBonusText->SetActive(bonuses.empty());
        // The list is filled by `tier`, the index into the skin's tiers, while the label above
        // shows UITier().
        bonusList->Populate(bonuses, tierData->tier);
    }
    if (levelSlider) levelSlider->Init(tierData);
}

// Calling this again swaps the model, since the previous one is destroyed first. The popup keeps
// the returned object, so a caller must not hold on to it past the next call or Close.
Ref<Object> TierPopup::InstanciateUnit(Ref<UnitTierData> tierData) {
    Destroy(unit);
    unit = UnitPreview::Create(*tierData, unitTransform, Layer::UI);
    // The factor multiplies the scale the model came with: 0.5 with a factor of 3 gives 1.5.
    // UnitPreview::Grow uses the factor as the whole scale instead.
    unit->SetLocalScale(unit->LocalScale() * tierData->_UIScaleFactor);
    return unit;
}

// In real time, as the popup itself may hold the level behind it, and with it game time.
void TierPopup::Open() { PopupFade::In(Owner(), canvasGroup).Unscaled(); }

void TierPopup::Close() {
    Destroy(unit);
    PopupFade::Out(canvasGroup).Unscaled().OnComplete([this] { OnClosed(); });
}

void UILevelUp::PopLevelUp(Ref<UnitTierData> tierData) {
    ShowTier(tierData);
    InstanciateUnit(tierData);
    Open();
}

void UISkinTierDetailPopup::Describe(Fields& f) {
    TierPopup::Describe(f);
    f("skinTypeText", skinTypeText).Optional();
    f("spawnParticlePrefab", spawnParticlePrefab).Optional();
    f("spawnParticleTransform", spawnParticleTransform);
    f("rotatePad", rotatePad);
    f("lvlUpRotationSpeed", lvlUpRotationSpeed);
}

void UISkinTierDetailPopup::Enabled() {
    OVRAManager& bridge = *OVRAManager::instance();
    bridge.OnShowAdPlaqueOppo(VideoData::p_game_in, SavedLevel());
    if (Owner().name == "Unlock_Barracks") bridge.OnShowMSG(VideoData::load_msg);
    bridge.OnHideZk();
    UIManager::Instance()->OnPopUpDisplayed.Add(this, &UISkinTierDetailPopup::OnPopUpDisplayed);
}

void UISkinTierDetailPopup::Disabled() {
    // The UI manager may already be gone when this object is switched off, so it is tested first.
    if (const Ref<UIManager> ui = UIManager::Instance()) ui->OnPopUpDisplayed.RemoveAll(this);
    if (const auto bridge = OVRAManager::instance()) {
        bridge->OnHideMSG(VideoData::load_msg);
        bridge->OnShowZk();
    }
}

void UISkinTierDetailPopup::Init(Ref<UnitTierData> tierData, bool newSkin) {
    ShowTier(tierData);
    // A sequence left from an earlier Init would otherwise reach its callback and replace the new
    // model with the older tier's.
    levelUpSequence.Kill();
    if (newSkin) {
        InstanciateUnit(tierData);
    } else {
        LevelUpSequence(tierData);
    }
    if (skinTypeText) skinTypeText->text = tierData->skinProgression->uiName;
    notifyNewSkinProg = newSkin;
    Open();
}

// The model of the tier before waits 0.2 s, grows for 0.3 s and rests for 0.1 s, so the swap comes
// 0.6 s after the start. Tier 3 starts from the model of tier 2; tier 0 has none before it and
// starts from its own.
void UISkinTierDetailPopup::LevelUpSequence(Ref<UnitTierData> tierData) {
    rotatePad->Velocity = lvlUpRotationSpeed * 100;
    const Ref<Object> before =
        InstanciateUnit(tierData->skinProgression->unitTierDatas.at(std::max(0, tierData->tier - 1)));
    // Read before the scale is set to zero, as the tween needs it for its end value.
    const Vec3 fullScale = before->LocalScale();
    before->SetLocalScale(0);

    levelUpSequence = Tweens::Sequence(this);
    levelUpSequence.Unscaled();
    levelUpSequence.AppendInterval(0.2f)
        .Append(Tweens::Scale(before, fullScale, 0.3f).SetEase(Ease::OutBack))
        .AppendInterval(0.1f)
        .AppendCallback([this, tierData] {
            SpawnBurst();
            InstanciateUnit(tierData);
        });
}

void UISkinTierDetailPopup::SpawnBurst() {
    if (!spawnParticlePrefab) return;
    spawnParticles = Instantiate(spawnParticlePrefab, spawnParticleTransform);
    spawnParticles->SetLocalScale(1);
    spawnParticles->SetLocalPosition({});
    LayerHelper::SetLayerRecursively(spawnParticles, Layer::UI);
    // The burst goes by itself after two seconds, or earlier if the popup is closed.
    Destroy(spawnParticles, 2);
}

void UISkinTierDetailPopup::Close() {
    // Killed before the base class destroys `unit`, which the sequence may still be scaling; its
    // callback would also create a model in a closing popup.
    levelUpSequence.Kill();
    Destroy(spawnParticles);
    TierPopup::Close();
    OVRAManager::instance()->OnShowAdPlaqueNoOppo(VideoData::p_game_in, SavedLevel());
    OVRAManager::instance()->OnHideMSG(VideoData::load_msg);
}

// The flag is cleared first: the next new skin opens this same popup, and sets it again.
void UISkinTierDetailPopup::OnClosed() {
    TierPopup::OnClosed();
    if (std::exchange(notifyNewSkinProg, false))
        UIManager::Instance()->Screens().upgradeScreen->NotifySkinPopupClosed();
}

void UISkinTierDetailPopup::OnPopUpDisplayed(bool value) {
    if (unit) unit->SetActive(!value);
}

}  // namespace Vostrel

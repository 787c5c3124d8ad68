/*
 * Shows one unit's level, price, stats and skin progress, and turns clicks into level-ups through
 * the owning panel. UpdateButton chooses how a level can be had: for coins when they cover the
 * price, otherwise for a video whose button appears after a delay. A watched video passes through
 * OnVideoWatched to the panel, which refreshes the cards before this card counts the video as
 * used. Texts and pictures are refreshed apart from the buttons, by UpdatePanelInfos.
 */
#include "meta/upgrades/ui_upgrade_button.h"

#include <fmt/core.h>

#include "battle/catalogue/unit_data_base.h"
#include "battle/data/unit_progression_profile.h"
#include "bridge/ovra_manager.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "kit/ui/ui_utils.h"
#include "meta/skins/barracks_manager.h"
#include "meta/skins/tier_progress.h"
#include "meta/upgrades/ui_unit_upgrade_panel.h"
#include "platform/fields.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "screens/results/rv_button.h"
#include "screens/widgets/popup_info.h"

namespace Vostrel {

namespace {

constexpr int FIRST_LEVEL_WITH_VIDEOS = 5;

std::string_view PlacementOf(UnitType unitType) {
    if (unitType == UnitType::Barrier) return VideoData::v_buff_kovt;
    return unitType == UnitType::Melee ? VideoData::v_upgrade_dj_kovt : VideoData::v_level_up_kovt;
}

// The gain is worked out from the raw values and formatted afterwards: 120 now and 135 next give a
// gain of 15.
void ShowStat(Label& value, Label& gain, double now, double next) {
    value.text = UIUtils::KiloFormat(now);
    gain.text = fmt::format("(+{})", UIUtils::KiloFormat(next - now));
}

}  // namespace

void UIUpgradeButton::Describe(Fields& f) {
    f("unitType", unitType);
    f("priceText", priceText);
    f("levelText", levelText);
    f("dpsText", dpsText);
    f("dpsBonusText", dpsBonusText);
    f("defenseText", defenseText);
    f("defenseBonusText", defenseBonusText);
    f("lastTierText", lastTierText);
    f("nextTierText", nextTierText);
    f("arrowsUp", arrowsUp);
    f("upgradeButton", upgradeButton);
    f("rvButton", rvButton);
    f("rvButtonImg", rvButtonImg);
    f("lockTransform", lockTransform).Optional();
    f("unlockTransform", unlockTransform).Optional();
    f("filledSliderImgs", filledSliderImgs);
    f("popupInfo", popupInfo).Optional();
    f("imgUnit", imgUnit);
    f("rightTier", rightTier);
    f("slider", slider);
    f("maxTier", maxTier);
    f("maxTicketUse", maxTicketUse).AtLeast(0);
}

void UIUpgradeButton::Destroyed() { DisableButton(); }

void UIUpgradeButton::SetOwner(Ref<UIUnitUpgradePanel> panel) {
    owner = panel;
    upgradeButton->OnClick.Add(this, &UIUpgradeButton::UpgradeButton_OnClick);
    rvButton->UIButtonComp()->OnClick.Add(this, &UIUpgradeButton::RVButton_OnClick);
}

// Undoes SetOwner. It also runs from Destroyed, so it may come a second time, after the panel has
// already called it.
void UIUpgradeButton::DisableButton() {
    upgradeButton->OnClick.Remove(this, &UIUpgradeButton::UpgradeButton_OnClick);
    rvButton->UIButtonComp()->OnClick.Remove(this, &UIUpgradeButton::RVButton_OnClick);
}

void UIUpgradeButton::UpgradeButton_OnClick() { owner->LevelUp(this, unitType, false); }

void UIUpgradeButton::UpdateButton(bool delayAdButton) {
    const bool affordable = UnitDataBase::Instance()->GetLevelUpPrice(unitType) <= SaveManager::currentSave().Coins();
    upgradeButton->Enable(affordable);
    arrowsUp->SetActive(affordable);
    // The delay is stopped as well as the button hidden. Otherwise a video button scheduled while
    // coins were short would still pop up once they suffice.
    if (affordable || !OffersVideo()) {
        videoDelay.Stop();
        rvButton->Owner().SetActive(false);
        return;
    }
    rvButton->UpdateRVType();
    // A button that already shows is not animated again, and a running delay is left alone;
    // restarting it at each update could keep the button from ever appearing.
    if (rvButton->Owner().IsActive() || videoDelay.IsRunning()) return;
    videoDelay = After(delayAdButton ? 1.2f : 0.5f, [this] { DisplayUpgradeAdButton(); });
}

bool UIUpgradeButton::OffersVideo() const {
    // With a maxTicketUse of 2, counts of 0 and 1 pass and 2 does not; a maxTicketUse of 0 means
    // no video at all. Saved level 5 is the first that qualifies.
    return SavedLevel() >= FIRST_LEVEL_WITH_VIDEOS && CanUpgradeAdditionalTime && ticketUsedCount < maxTicketUse;
}

void UIUpgradeButton::DisplayUpgradeAdButton() {
    Object& button = rvButton->Owner();
    OVRAManager::instance()->CheckAdReady(PlacementOf(unitType), button, rvButtonImg);
    // A shrink begun by HideRVButton may still be running and would work against the growth
    // started here.
    Tweens::KillAll(button);
    button.SetLocalScale(0);
    Tweens::Scale(button, 1.0f, 0.3f).SetEase(Ease::OutBack);
    rvButton->Display();
}

void UIUpgradeButton::RVButton_OnClick() {
    if (!CanUpgradeAdditionalTime) return;
    // The callback runs later, when the card may be gone or its last video used up, so both are
    // checked again before a level is given.
    OVRAManager::instance()->OnShowAd(PlacementOf(unitType), [self = Ref<UIUpgradeButton>(this)] {
        if (self && self->CanUpgradeAdditionalTime) self->OnVideoWatched();
    });
}

void UIUpgradeButton::OnVideoWatched() {
    owner->LevelUp(this, unitType, true);
    rvButton->UpdateRVType();
    // Counted only after LevelUp, whose refresh of this card therefore still saw the old count and
    // may have started a new delay; HideRVButton stops it. With a maxTicketUse of 1, the first
    // video takes the count from 0 to 1 and ends the offer.
    if (++ticketUsedCount >= maxTicketUse) HideRVButton();
}

void UIUpgradeButton::HideRVButton() {
    // Keeps OffersVideo false until the panel sets the flag again at the end of a level.
    CanUpgradeAdditionalTime = false;
    videoDelay.Stop();
    const Ref<Object> button = rvButton->Owner();
    Tweens::KillAll(button);
    // The object is switched off only once the shrink has finished, or the animation would not be
    // seen. It stays at scale 0 until DisplayUpgradeAdButton grows it again.
    Tweens::Scale(button, 0.0f, 0.3f).OnComplete([button] { button->SetActive(false); });
}

void UIUpgradeButton::OnRewardedVideoEnded(const VideoReward&, const AdInfo&) { owner->LevelUp(this, unitType, true); }

void UIUpgradeButton::OnRewardedVideoFailed() {
    if (popupInfo) popupInfo->Show(PopupInfo::PopupInfoType::RVNotAvailable);
}

std::string UIUpgradeButton::GetPriceText() const {
    return UIUtils::KiloFormat(UnitDataBase::Instance()->GetLevelUpPrice(unitType));
}

void UIUpgradeButton::UpdatePanelInfos() {
    const int level = UnitDataBase::Instance()->GetUnitLevel(unitType);
    priceText->text = GetPriceText();
    levelText->text = fmt::format("等级 {}", level);
    ShowStats(level);
    ShowSkin();
    UIUtils::BumpText(levelText->Owner(), 0.5f, 0.25f, 1);
}

void UIUpgradeButton::ShowStats(int level) {
    const UnitProgressionProfile& profile = *UnitDataBase::Instance()->GetDefaultProgressionProfile(unitType);
    if (unitType == UnitType::Barrier) {
        ShowStat(*dpsText, *dpsBonusText, 0, 0);
    } else {
        // Range units read their damage two levels further along the profile: at level 3 the card
        // shows GetDPS(5) and the gain to GetDPS(6), while health still uses levels 3 and 4.
        const int shownLevel = unitType == UnitType::Range ? level + 2 : level;
        ShowStat(*dpsText, *dpsBonusText, profile.GetDPS(shownLevel), profile.GetDPS(shownLevel + 1));
    }
    ShowStat(*defenseText, *defenseBonusText, profile.GetLevelHealth(level), profile.GetLevelHealth(level + 1));
}

void UIUpgradeButton::ShowSkin() {
    const BarracksManager& barracks = *BarracksManager::Instance();
    imgUnit->sprite = barracks.GetCurrentUnitTierData(unitType)->icon;
    const TierProgress progress = TierProgress::Of(unitType, barracks.GetCurrentSkinType(unitType));
    progress.Show(*lastTierText, *nextTierText, filledSliderImgs);
    DisplayMax(progress.maxed);
    // Keeps the index below in range. With 3 levels lit, the image at index 2, the last one lit,
    // is bumped; with none lit, or more than there are images, nothing is.
    if (progress.litLevels == 0 || progress.litLevels > std::ssize(filledSliderImgs)) return;
    UIUtils::Bump(filledSliderImgs[progress.litLevels - 1], 0.5f, 0.25f, 1);
}

void UIUpgradeButton::DisplayMax(bool value) { TierProgress{.maxed = value}.ChooseLook(*maxTier, *rightTier, *slider); }

// Either object may be left out of the template, so each is checked by itself.
void UIUpgradeButton::LockUI(bool locked) {
    if (lockTransform) lockTransform->SetActive(locked);
    if (unlockTransform) unlockTransform->SetActive(!locked);
}

}  // namespace Vostrel

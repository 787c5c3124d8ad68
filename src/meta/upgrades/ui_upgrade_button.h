#pragma once

#include <string>
#include <vector>

#include "battle/data/unit_type.h"
#include "bridge/rewarded_video_caller.h"
#include "meta/declarations.h"

namespace Vostrel {

/// The upgrade card of one kind of unit. When the coins fall short it offers a level for a video instead.
class UIUpgradeButton : public Component, public IRewardedVideoCaller {
public:
    void Describe(Fields& f) override;

    void OnRewardedVideoEnded(const VideoReward& reward, const AdInfo& info) override;
    void OnRewardedVideoFailed() override;

    /// From here until `DisableButton` the card answers its buttons.
    virtual void SetOwner(Ref<UIUnitUpgradePanel> panel);
    void DisableButton();
    virtual void UpdateButton(bool delayAdButton);
    virtual std::string GetPriceText() const;
    void UpdatePanelInfos();
    void DisplayMax(bool value);
    void LockUI(bool locked);

    void UpgradeButton_OnClick();
    void RVButton_OnClick();
    void DisplayUpgradeAdButton();
    void HideRVButton();
    void ResetTicketUseCount() { ticketUsedCount = 0; }

    UnitType unitType = UnitType::None;
    Ref<UIButton> upgradeButton;
    bool CanUpgradeAdditionalTime = true;  // the video is still on offer

protected:
    void Destroyed() override;

    Ref<Object> arrowsUp;  // shown while the price is covered
    Ref<RVButton> rvButton;

private:
    bool OffersVideo() const;
    void OnVideoWatched();
    void ShowStats(int level);
    void ShowSkin();

    Ref<Label> priceText, levelText, dpsText, dpsBonusText, defenseText, defenseBonusText, lastTierText, nextTierText;
    Ref<Object> rvButtonImg;
    Ref<Object> lockTransform, unlockTransform;
    std::vector<Ref<Object>> filledSliderImgs;  // one for each level of a tier
    Ref<PopupInfo> popupInfo;
    Ref<Image> imgUnit;
    Ref<Object> rightTier, slider, maxTier;
    int maxTicketUse = 1;  // video level-ups between two level ends

    Ref<UIUnitUpgradePanel> owner;
    int ticketUsedCount = 0;
    RoutineHandle videoDelay;  // until the video button appears
};

}  // namespace Vostrel

#pragma once

#include <string>

#include "kit/core/singleton.h"
#include "meta/declarations.h"

namespace Vostrel {

/// Offers the starter pack after certain numbers of videos, and counts down the six hours that the offer lasts.
class StarterPackManager : public Singleton<StarterPackManager> {
public:
    static constexpr float OFFER_SECONDS = 21600;

    void Describe(Fields& f) override;

    void DisplayStarterPackPopupIfNecessary();
    void DisplayStarterPackPopup();
    void UpdateStarterPackTimeLeft();
    /// "359 m 59 s"
    static std::string ConvertSecondsToText(float seconds);

    bool CanUpdateStarterPackTimer = false;
    /// The offer has been shown and still stands, so the home screen keeps a button for it.
    bool AlreadyDisplayedStarterPackPopup = false;

private:
    void Started() override;
    void Frame() override;

    Ref<StarterPackButton> starterPackUpgradeButton;
    Ref<PopupStarterPack> starterPackPopup;
    int adsCountToDisplayFirstSPPopup = 2;
    int adsDeltaToDisplaySPPopup = 4;
    double timerES = 0;  // real seconds; a float would round each frame's share within the hour
};

}  // namespace Vostrel

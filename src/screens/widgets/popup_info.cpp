/*
 * Shows one of three fixed messages as a short toast with a refusal sound.
 */
#include "screens/widgets/popup_info.h"

#include "kit/ui/ui_utils.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/ui.h"

namespace Vostrel {

void PopupInfo::Describe(Fields& f) {
    f("nothingToRestore", nothingToRestore);
    f("rvNotAvailable", rvNotAvailable);
    f("notEnoughGems", notEnoughGems);
}

void PopupInfo::Init(PopupInfoType type) {
    // Hides all children and not just the three messages, so an earlier message cannot stay beside
    // the new one. Any other child would be hidden too.
    for (const Ref<Object>& child : Owner().Children()) child->SetActive(false);
    if (type == PopupInfoType::NothinToRestore) nothingToRestore->SetActive(true);
    if (type == PopupInfoType::RVNotAvailable) rvNotAvailable->SetActive(true);
    if (type == PopupInfoType::NotEnoughGems) notEnoughGems->SetActive(true);
}

void PopupInfo::Show(PopupInfoType type) {
    constexpr float FADE_SECONDS = 0.3f, SHOWN_SECONDS = 1;
    // The message is chosen before the fade, so the toast does not open with the previous one.
    Init(type);
    UIUtils::DisplayAndHidePopup(Get<CanvasGroup>(), FADE_SECONDS, SHOWN_SECONDS);
    SoundGroups::Play("Refuse");
}

}  // namespace Vostrel

/*
 * Offers to rate or to skip, and closes either way. Showing and hiding are reported to UIManager,
 * and the two buttons are wired only between EnablePopupButtons and DisablePopupButtons.
 */
#include "screens/rating/rating_popup.h"

#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "platform/fields.h"
#include "screens/framework/ui_manager.h"

namespace Vostrel {

void RatingPopup::Describe(Fields& f) {
    PopUpScreen::Describe(f);
    f("skipButton", skipButton);
    f("rateButton", rateButton);
}

void RatingPopup::AskReview() {
    // RatingManager reads this flag at each level start and stops asking; a skip leaves it unset,
    // so the question can return.
    SaveManager::currentSave().haveRateTheGame = true;
    ClosePopup(true);
}

void RatingPopup::DisplayPopUp() { UIManager::Instance()->NotifyDisplayPopup(true); }

void RatingPopup::HidePopUp() { UIManager::Instance()->NotifyDisplayPopup(false); }

void RatingPopup::EnablePopupButtons() {
    rateButton->OnClick.Add(this, &RatingPopup::AskReview);
    skipButton->OnClick.Add(this, &RatingPopup::OnClickSkip);
}

void RatingPopup::DisablePopupButtons() {
    rateButton->OnClick.RemoveAll(this);
    skipButton->OnClick.RemoveAll(this);
}

}  // namespace Vostrel

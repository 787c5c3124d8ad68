#pragma once

#include "screens/framework/pop_up_screen.h"

namespace Vostrel {

/// Asks for a review, and records a yes.
class RatingPopup : public PopUpScreen {
public:
    void Describe(Fields& f) override;

    void AskReview();
    void OnClickSkip() { ClosePopup(true); }

private:
    void Created() override {}  // the layout says whether it starts hidden
    bool CanBeDisplayed() override { return true; }
    void DisplayPopUp() override;
    void HidePopUp() override;
    void EnablePopupButtons() override;
    void DisablePopupButtons() override;

    Ref<UIButton> skipButton, rateButton;
};

}  // namespace Vostrel

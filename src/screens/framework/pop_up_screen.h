#pragma once

#include "kit/timers/waits.h"
#include "screens/declarations.h"

namespace Vostrel {

/// The base of modal popups. It sits on an object that stays active; the visible content is `popUpRootFolder`.
class PopUpScreen : public Component, public Waits<PopUpScreen> {
public:
    void Describe(Fields& f) override;

    /// Does nothing when it is open or cannot be displayed.
    void OpenPopup();
    /// A popup that paused the game leaves it paused, unless `forcePauseOff` and nothing else holds the game. The
    /// overlay comes back once nothing covers it.
    void ClosePopup(bool forcePauseOff);
    using Waits::WaitFor;

    /// A displayed popup that paused the game; none when there is none. Two fingers can open two at once.
    static Ref<PopUpScreen> Pausing() { return Displayed(true); }
    /// A displayed popup, pausing or not.
    static Ref<PopUpScreen> AnyDisplayed() { return Displayed(false); }

    bool IsDisplayed = false;  // false as soon as it starts to close

protected:
    PopUpScreen() : Waits(WaitClock::Real) {}

    void Created() override;

    virtual bool CanBeDisplayed() = 0;
    virtual void DisplayPopUp() = 0;
    virtual void HidePopUp() = 0;
    virtual void EnablePopupButtons() = 0;
    virtual void DisablePopupButtons() = 0;

    Ref<Object> popUpRootFolder;
    bool popupPauseGame = true;
    Ref<PanelAnimator> introOutroAnimator;
    BindableEvent<> onDisplay;
    BindableEvent<> onHide;

private:
    /// A displayed popup, or only one that paused the game.
    static Ref<PopUpScreen> Displayed(bool pausing);
};

}  // namespace Vostrel

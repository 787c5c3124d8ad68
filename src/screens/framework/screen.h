#pragma once

#include <vector>

#include "kit/timers/waits.h"
#include "screens/declarations.h"

namespace TRAMELGameKit {

class IScreen {
public:
    virtual ~IScreen() = default;
    virtual void Display() = 0;
    virtual void Hide() = 0;
};

/// The base of every full screen. Showing and hiding it is activating and deactivating its object.
/// A subclass with steps of its own runs the base step first.
class Screen : public Component, public IScreen, public Waits<Screen> {
public:
    Screen() : Screen(WaitClock::Real) {}

    /// Every screen that has been active and still exists, in order of creation.
    static std::vector<Ref<Screen>>& list();

    void Describe(Fields& f) override;
    void Display() override;
    void Hide() override;
    virtual void ResetScreen() {}
    /// The delay first waits in real time, whatever the subclass.
    using Waits::WaitToExecute;

    bool IsDisplayed = false;

protected:
    /// The clock of the subclass's own wait, which takes the callback first.
    explicit Screen(WaitClock ownWait) : Waits(WaitClock::Real, ownWait) {}

    void Created() override;
    void Enabled() override {}
    void Started() override;
    void Disabled() override {}
    void Destroyed() override;

    Ref<PanelAnimator> introOutroAnimator;
    Ref<UIManager> uiManager;  // from the start step on
};

}  // namespace TRAMELGameKit

#pragma once

#include <vector>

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
class Screen : public Component, public IScreen {
public:
    /// Every screen that has been active and still exists, in order of creation.
    static std::vector<Ref<Screen>>& list();

    void Describe(Fields& f) override;
    void Display() override;
    void Hide() override;
    virtual void ResetScreen() {}

    bool IsDisplayed = false;

protected:
    void Created() override;
    void Enabled() override {}
    void Started() override;
    void Disabled() override {}
    void Destroyed() override;

    Ref<PanelAnimator> introOutroAnimator;
    Ref<UIManager> uiManager;  // from the start step on
};

}  // namespace TRAMELGameKit

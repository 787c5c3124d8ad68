#pragma once

#include "platform/ui_graphics.h"

namespace engine {

using namespace platform;

/// The root of a card that stands in for an ad or a dialog over the whole screen. As under a real one, game time stands
/// still while it is up, and the back key closes it.
class AdCard : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void Complete() { Finish(true); }
    void Close() { Finish(false); }

    /// Raised once, with whether the card was completed.
    Event<bool> closed;

private:
    void Enabled() override;
    void AfterFrame() override;
    void Disabled() override;
    void Finish(bool completed);

    float seconds = 0;  // of real time, after which it completes; 0 is never
    Ref<Label> countdown;
    Ref<Image> progress;
    float elapsed = 0;
};

}  // namespace engine

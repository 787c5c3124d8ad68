#pragma once

#include "kit/timers/waits.h"
#include "screens/declarations.h"

namespace Vostrel {

/// The face of a watch-a-video button.
class RVButton : public Component, public Waits<RVButton> {
public:
    RVButton() : Waits(WaitClock::Game) {}
    void Describe(Fields& f) override;

    /// Shows the video face.
    void UpdateRVType();
    void Display() { UpdateRVType(); }
    /// Writes the saved ticket count on the ticket face.
    void UpdateTextOnly();
    Ref<UIButton> UIButtonComp() const { return _uiButtonComp; }
    using Waits::WaitToExecute;

    bool IsRV = true;

private:
    Ref<Object> rvPart, ticketPart;
    Ref<Label> ticketText;
    Ref<UIButton> _uiButtonComp;
};

}  // namespace Vostrel

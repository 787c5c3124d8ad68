#pragma once

#include "kit/namespaces.h"
#include "screens/declarations.h"

namespace Vostrel {

/// Something in the world that answers a tap on one of its colliders.
class I_Clickable {
public:
    virtual ~I_Clickable() = default;
    virtual void OnClick() = 0;
    /// Whether a tap now would do something.
    virtual bool CanBeClicked() const = 0;
};

/// While it watches, hands a press on the world to what the press lands on among its layers.
class ClickDetector : public Component {
public:
    /// In the frame of a press that no screen or popup takes, clicks what it lands on.
    void Detect() const;
    /// Whether a press at that screen point goes to something of the world that answers it, such as the supply crate
    /// or the bonus plane, and so lays no unit.
    static bool IsTakenAt(Vec2 point);

protected:
    virtual bool IsWatching() const = 0;

    Ref<Camera> cam;
    LayerMask detectLayer;

private:
    Ref<I_Clickable> ClickableAt(Vec2 point) const;
};

}  // namespace Vostrel

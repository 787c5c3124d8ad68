#pragma once

#include "kit/namespaces.h"
#include "platform/tween.h"

namespace platform {
class CanvasGroup;
}

namespace Vostrel {

/// Shows a stroke over and over, in real time: it fades in, travels, fades out and returns unseen.
/// Its object needs a canvas group.
class TweenPositionPulse : public Component {
public:
    void Describe(Fields& f) override;

    /// In place of the stroke that is running.
    void StartSequence();
    /// Fades out where it is, then deactivates its object.
    void StopSequence();

    Vec3 StartPosition, EndPosition;  // in the world

private:
    Ref<Object> rt;
    float duration = 0;
    Ease ease = Ease::InCirc;
    Tween sequence;
};

}  // namespace Vostrel

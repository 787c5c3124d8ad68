#pragma once

#include "kit/tweeners/tweener.h"
#include "platform/tween.h"
#include "screens/declarations.h"

namespace Vostrel {

/// Fills an image from empty, once or in a loop.
class UIImageFillTweener : public Component {
public:
    void Describe(Fields& f) override;

    BindableEvent<> onComplete;  // after every rise

private:
    void Enabled() override;
    void Started() override;
    void Fill();
    void OnFilled();
    Tween FillTo(float amount);

    Ref<Image> UIImage;
    float endValue = 1;
    float duration = 1;
    TweenPlayTypes playType = TweenPlayTypes::None;
    TweenLoopTypes loopType = TweenLoopTypes::None;
    Ease ease = Ease::Linear;
    bool unscaled = false;
};

}  // namespace Vostrel

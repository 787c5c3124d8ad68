#pragma once

#include "kit/namespaces.h"
#include "screens/declarations.h"

namespace Vostrel {

class TweenPositionPulse;

/// A hand that shows a stroke over and over. Its object needs a `TweenPositionPulse`.
class UIDrawHand : public Component {
public:
    /// Between two points of the world.
    void StartSequence(Vec3 startPos, Vec3 endPos);
    void EndSequence();
};

enum class DrawHandPos { right, left };

/// The two strokes that the hand can show.
class UIDrawTutorial : public Component {
public:
    void Describe(Fields& f) override;
    void StartDrawHandSequence(DrawHandPos pos);
    void StopSequence() { drawHand->EndSequence(); }

private:
    Ref<Object> drawLeftStart, drawLeftEnd, drawRightStart, drawRightEnd;
    Ref<UIDrawHand> drawHand;
};

/// The HUD's panel for the phase tutorials.
class UITutorial : public Component {
public:
    static constexpr float FADE_SECONDS = 0.2f;

    void Describe(Fields& f) override;
    void Open();
    /// In real time with a callback, in game time without.
    void Close(Action callback = {});
    void ShopHandSelectMele();
    void HideShopHand();

    Ref<Image> hideGamePanel;
    Ref<CanvasGroup> shopHand;
    Ref<UIDrawTutorial> drawTutorial;

private:
    Ref<Object> shopMeleButton;
    Ref<CanvasGroup> canvasGroup;
};

enum class UIHandAnim { Static, Pop };

/// A hand on its own, which pops and blinks.
class UITutoHand : public Component {
public:
    void Describe(Fields& f) override;
    void SetAnim(UIHandAnim anim) { handAnim = anim; }
    void StaticAnimation() { animTick = true; }
    void PopAnimation();

private:
    void Frame() override;

    bool animTick = true;  // the next round is due
    UIHandAnim handAnim = UIHandAnim::Pop;
};

}  // namespace Vostrel

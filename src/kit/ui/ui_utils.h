#pragma once

#include <string>

#include "kit/namespaces.h"

namespace platform {
class CanvasGroup;
class Image;
class Label;
}  // namespace platform

namespace TRAMELGameKit {

class UIButton;

/// The motions that the screens share. Each says whether it plays in game time or in real time.
namespace UIUtils {

/// "9500", "12k", "25M".
std::string KiloFormat(int num);
std::string KiloFormat(double num);

/// Punches of the scale, each `punchFrenquency` seconds long; -1 loops for ever. Game time.
void Bump(Ref<Object> transform, float punchAmplitude, float punchFrenquency, int loopCount);
void BumpImage(Ref<Image> img, float punchAmplitude, float punchFrenquency, int loopCount);
/// Real time.
void BumpText(Ref<Object> transform, float punchAmplitude, float punchFrenquency, int loopsCount);
void BumpText(Ref<Label> text, float punchAmplitude, float punchFrenquency, int loopsCount);

/// Pop-ins in game time. Only the first enables the button.
void DisplayButton(Ref<UIButton> button);
void DisplayButton(Ref<UIButton> button, Action callback);
void DisplayImage(Ref<Image> img, float overShoot);
/// Pop-ins in real time.
void DisplayCanvasGroup(Ref<CanvasGroup> group, float overShoot);
void DisplayTextWithBump(Ref<Label> text, float overShoot);
void DisplayTextWithBump(Ref<Label> text, Action callback, float overShoot);

/// The move is in game time, the scale and the fade in real time.
void DisplayTextWithTransformFade(Ref<Label> text, Vec3 startPosition, Vec3 endPosition, float duration,
                                  float startScale);
void HideTextWithTransformFade(Ref<Label> text, Vec3 endPosition, float duration, float endScale);

/// Counts from `startValue` to `endValue`. Real time.
Routine ChangeTextValueOverTimeWithBump(Ref<Label> text, float duration, float endValue, float startValue,
                                        float bumpAmplitude, float bumpFrequency, Action callback, float startDelay,
                                        std::string textPrefix);

/// Fades in, starts to fade out `activeDuration` after the call, and is then deactivated. Real time.
void DisplayAndHidePopup(Ref<CanvasGroup> popup, float duration, float activeDuration);

}  // namespace UIUtils

namespace TransformUtils {

/// One punch of the scale, in game time.
void BumpTransform(Ref<Object> transform, float punchAmplitude, float punchFrequency);

}  // namespace TransformUtils

}  // namespace TRAMELGameKit

/*
 * Flashes a light through a chain of one-shot waits: each flash jumps to a random intensity, fades
 * back and schedules the next. Only the latest wait is kept, so stopping it ends the chain, while
 * a fade under way runs on.
 */
#include "screens/effects/thunder_light.h"

#include "platform/fields.h"
#include "platform/random.h"
#include "platform/rendering.h"
#include "platform/tween.h"

namespace Vostrel {

void ThunderLight::Describe(Fields& f) {
    f("mainLight", mainLight);
    f("minThunderIntensity", minThunderIntensity).AtLeast(0);
    f("maxThunderIntensity", maxThunderIntensity).AtLeast(0);
    f("minThunderFrequency", minThunderFrequency).AtLeast(0);
    f("maxThunderFrequency", maxThunderFrequency).AtLeast(0);
}

void ThunderLight::Started() {
    // Read before the first flash, so that fades return to the light's own brightness.
    baseIntensity = mainLight->intensity;
    ScheduleFlash();
}

void ThunderLight::ScheduleFlash() {
    nextFlash = After(Random().Range(minThunderFrequency, maxThunderFrequency), [this] { Flash(); });
}

void ThunderLight::Flash() {
    constexpr float SECONDS = 0.1f;
    mainLight->intensity = Random().Range(minThunderIntensity, maxThunderIntensity);
    Tweens::Float(mainLight, mainLight->intensity, baseIntensity, SECONDS,
                  [light = mainLight](float intensity) { light->intensity = intensity; });
    ScheduleFlash();
}

}  // namespace Vostrel

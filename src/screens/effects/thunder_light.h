#pragma once

#include "screens/declarations.h"

namespace platform {
class Light;
}

namespace Vostrel {

/// Flashes a light at random times.
class ThunderLight : public Component {
public:
    void Describe(Fields& f) override;
    void StopThunder() { nextFlash.Stop(); }

private:
    void Started() override;
    void ScheduleFlash();
    void Flash();

    Ref<Light> mainLight;
    float minThunderIntensity = 0, maxThunderIntensity = 0;
    float minThunderFrequency = 0, maxThunderFrequency = 0;  // seconds between flashes
    float baseIntensity = 0;
    RoutineHandle nextFlash;
};

}  // namespace Vostrel

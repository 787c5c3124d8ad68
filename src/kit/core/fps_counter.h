#pragma once

#include "kit/namespaces.h"
#include "platform/ui_graphics.h"

namespace Vostrel {

class FPSCounter : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Frame() override;

    Ref<Label> _fpsText;
    float _hudRefreshRate = 1;  // seconds of real time between updates
    float _timer = 0;
};

}  // namespace Vostrel

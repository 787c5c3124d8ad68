#pragma once

#include "kit/namespaces.h"

/// Components that set an option of the whole application when their scene starts.
namespace TRAMELGameKit {

/// Its object survives scene loads.
class DontDestroy : public Component {
    void Created() override;
};

/// The screen never dims or locks.
class SleepTimeOut : public Component {
    void Started() override;
};

class TargetFrameRate : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Started() override;

    int m_FrameRate = 60;
};

class ProfilerHelper : public Component {};

}  // namespace TRAMELGameKit

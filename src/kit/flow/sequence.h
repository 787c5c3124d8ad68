#pragma once

#include "kit/namespaces.h"

namespace TRAMELGameKit {

class ISequence {
public:
    virtual void StartSequence() = 0;
    virtual void StopSequence() = 0;

protected:
    ~ISequence() = default;
};

/// A stretch of the game that is started and stopped, any number of times. A subclass runs the base step first.
class Sequence : public Component, public ISequence {
public:
    void StartSequence() override { IsSequenceStarted = true; }
    void StopSequence() override { IsSequenceStarted = false; }

    bool IsSequenceStarted = false;
};

}  // namespace TRAMELGameKit

namespace Vostrel {
class SequenceStart : public Sequence {};
}  // namespace Vostrel

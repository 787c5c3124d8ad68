#pragma once

#include "kit/namespaces.h"

namespace Vostrel {

/// Makes one level hard until it has been lost once.
class ForceRetryTutorial : public Component {
public:
    void Describe(Fields& f) override;

    /// Raised as that level starts, before its spawner does.
    static inline Event<> onLevelWillHard;
    /// Raised when it is lost for the first time.
    static inline Event<> onLevelRetry;

    bool HaveRetry = false;  // that loss happened since the game was started

private:
    void Enabled() override;
    void Started() override;
    void Disabled() override;
    bool IsDue() const;
    void OnLevelStart();
    void OnLevelFailed();

    bool used = false;
    int targetLevel = 4;
};

}  // namespace Vostrel

#pragma once

#include "kit/namespaces.h"

namespace Vostrel {

/// Makes one level hard until it has been lost once.
class ForceRetryTutorial : public Component {
public:
    /// Raised as that level starts, before its spawner does.
    static inline Event<> onLevelWillHard;
};

}  // namespace Vostrel

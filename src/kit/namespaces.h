#pragma once

#include "platform/component.h"

/// The reusable kit and the game see the platform layer and each other without qualification.
namespace Vostrel {}

namespace TRAMELGameKit {
using namespace platform;
using namespace Vostrel;
}  // namespace TRAMELGameKit

namespace Vostrel {
using namespace TRAMELGameKit;
}

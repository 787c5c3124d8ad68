#include "bridge/bridge_types.h"

namespace Vostrel {

void RegisterBridgeTypes(platform::Types&) {}

}  // namespace Vostrel

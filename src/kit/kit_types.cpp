#include "kit/kit_types.h"

namespace Vostrel {

void RegisterKitTypes(platform::Types&) {}

}  // namespace Vostrel

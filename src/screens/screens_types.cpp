#include "screens/screens_types.h"

namespace Vostrel {

void RegisterScreensTypes(platform::Types&) {}

}  // namespace Vostrel

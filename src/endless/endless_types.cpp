#include "endless/endless_types.h"

namespace Vostrel {

void RegisterEndlessTypes(platform::Types&) {}

}  // namespace Vostrel

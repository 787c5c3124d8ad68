#include "tutorials/tutorials_types.h"

namespace Vostrel {

void RegisterTutorialsTypes(platform::Types&) {}

}  // namespace Vostrel

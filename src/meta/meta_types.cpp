#include "meta/meta_types.h"

namespace Vostrel {

void RegisterMetaTypes(platform::Types&) {}

}  // namespace Vostrel

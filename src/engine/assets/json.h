#pragma once

#include <string>
#include <string_view>

#include "platform/value.h"

namespace engine {

/// Throws `AssetError`, also for a key that stands twice. The values refer to `file`, which must outlive them.
platform::Value ParseJson(std::string_view text, std::string_view file);
std::string WriteJson(const platform::Value& value);

}  // namespace engine

#pragma once

#include <memory>

#include "platform/fields.h"

/// Makes dormant objects from their description. What is wrong with it goes into the reading's problems.
namespace engine {

std::unique_ptr<platform::Object> BuildTemplate(const platform::Value& tree, std::string_view name,
                                                platform::Reading& reading);
/// A nameless holder of the scene's roots.
std::unique_ptr<platform::Object> BuildScene(const platform::Value& tree, platform::Reading& reading);

}  // namespace engine

#pragma once

#include <string_view>

#include "kit/namespaces.h"
#include "platform/template.h"

/// What a fight sounds and looks like, fired and forgotten. An empty name or template does nothing.
namespace Vostrel::Cues {

void Sound(std::string_view group);
/// From the scene's effect pools, to which it goes back after `seconds`.
Ref<Object> Pooled(std::string_view tag, Vec3 position, Quat rotation, float seconds);
/// Made for the occasion, and destroyed after `seconds`.
void Show(Ref<Template> effect, Vec3 position, Quat rotation, float seconds);

}  // namespace Vostrel::Cues

#pragma once

#include <optional>
#include <vector>

#include "platform/object.h"

/// What a player can reach on the screen, for tests and the simulated player.
namespace engine {

using namespace platform;

/// The pixel at the middle of a UI object. Throws for one that has no `Rect`.
Vec2 ScreenCenterOf(const Object& object);
/// A pixel where a press would be heard by the object, or by one above or below it. None when it is inactive, covered,
/// clipped away, off the screen or locked.
std::optional<Vec2> TapPointOf(const Object& object);
/// Every listening object that a press can reach now, from back to front.
std::vector<Ref<Object>> ReachableListeners();

}  // namespace engine

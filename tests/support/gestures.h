#pragma once

#include "engine/input/input_feed.h"
#include "engine/ui/reach.h"
#include "support/test_world.h"

/// What a player does, by real pointer events. Each steps the world until the game has seen all of it.
/// Points are pixels from the bottom left.

void Tap(TestWorld& world, platform::Vec2 point);
/// Fails the test when no tap can reach the object; `engine::TapPointOf` asks without tapping.
void Tap(TestWorld& world, platform::Ref<platform::Object> object);
void Tap(TestWorld& world, platform::Ref<platform::Component> component);
/// Presses, moves evenly over that many frames, and releases.
void Drag(TestWorld& world, platform::Vec2 from, platform::Vec2 to, int frames = 10);
void PressBack(TestWorld& world);

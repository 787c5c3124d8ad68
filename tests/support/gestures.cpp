/*
 * Turns gestures into input events, stepping the world after each until the feed is drained. Every
 * tap ends in `Drag`.
 */
#include "support/gestures.h"

using namespace platform;
namespace InputFeed = engine::InputFeed;

namespace {

void Drain(TestWorld& world) {
    while (!InputFeed::IsDrained()) world.Step();
}

}  // namespace

// With no frames `Drag` skips its loop, and so the division by `frames`.
void Tap(TestWorld& world, Vec2 point) { Drag(world, point, point, 0); }

void Tap(TestWorld& world, Ref<Object> object) {
    const std::optional<Vec2> point = engine::TapPointOf(*object);
    // A failed assertion leaves this function only; the calling test runs on.
    ASSERT_TRUE(point) << "no tap can reach " << object->Path();
    Tap(world, *point);
}

void Tap(TestWorld& world, Ref<Component> component) { Tap(world, Ref<Object>(component->Owner())); }

void Drag(TestWorld& world, Vec2 from, Vec2 to, int frames) {
    InputFeed::Press(from);
    Drain(world);
    for (int frame = 1; frame <= frames; ++frame) {
        // Over 4 frames the moves land at 0.25, 0.5, 0.75 and 1 of the way.
        InputFeed::Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Drain(world);
    }
    InputFeed::Release(to);
    Drain(world);
}

void PressBack(TestWorld& world) {
    InputFeed::PressBack();
    Drain(world);
}

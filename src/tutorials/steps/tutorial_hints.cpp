/*
 * Lays tutorial rectangles over things on the screen, placing them anew after each frame so that
 * they follow the camera and the layout. One hint copies a control's area; the other projects a
 * band of the street and animates a stroke along it.
 */
#include "tutorials/steps/tutorial_hints.h"

#include "level/town/level_handler.h"
#include "level/town/town_generator.h"
#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/time.h"
#include "platform/ui_canvas.h"

namespace Vostrel {

namespace {

constexpr float STROKE_SECONDS = 1.1f, REST_SECONDS = 0.35f;  // it rests at either end
constexpr float BAND_DEPTH = 2;                               // metres

void Cover(Rect& rect, Area pixels) {
    // The size is a difference of two local points, because the corners come in screen pixels.
    rect.SetSize(rect.ScreenToLocal(pixels.max) - rect.ScreenToLocal(pixels.min));
    rect.MoveToScreen(pixels.Center());
}

}  // namespace

void ControlHint::Describe(Fields& f) { f("control", control); }

void ControlHint::AfterFrame() { Cover(*Get<Rect>(), control->ScreenArea()); }

void StrokeHint::Describe(Fields& f) {
    f("ahead", ahead);
    f("width", width).AtLeast(0);
    f("trail", trail);
}

void StrokeHint::Enabled() {
    seconds = 0;
    AfterFrame();
}

void StrokeHint::AfterFrame() {
    const Vec3 middle = CurrentSlot().Owner().Position() + FORWARD * ahead;
    const auto seen = [middle](Vec3 offset) { return Vec2(Camera::Main()->WorldToScreen(middle + offset)); };
    const Vec2 center = seen({});
    const Vec2 half(seen(RIGHT * (width / 2)).x - center.x, seen(FORWARD * (BAND_DEPTH / 2)).y - center.y);
    Cover(*Get<Rect>(), {center - half, center + half});

    seconds = Repeat(seconds + Time::RealDelta(), STROKE_SECONDS + 2 * REST_SECONDS);
    // One round lasts 1.1 + 2 * 0.35 = 1.8 s. At 0.9 s the stroke is half drawn; in the first and
    // last 0.35 s it rests at 0 and 1.
    const float drawn = glm::smoothstep(REST_SECONDS, REST_SECONDS + STROKE_SECONDS, seconds);
    trail->SetAnchors({{0, 0.5f}, {drawn, 0.5f}});
}

}  // namespace Vostrel

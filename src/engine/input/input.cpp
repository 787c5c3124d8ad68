/*
 * Queues raw input and deals it out frame by frame. `InputFeed` appends events, `InputState::Step`
 * takes them from the front until one has to wait, and `platform::Input` reads the outcome. The
 * oldest touch doubles as the mouse.
 */
#include <algorithm>

#include "engine/input/input_feed.h"
#include "engine/input/input_state.h"

namespace engine {

namespace {

using Kind = InputState::RawEvent::Kind;

InputState& State() { return RunState<InputState>(); }

const Touch* FirstTouch() { return State().touches.empty() ? nullptr : &State().touches.front(); }

}  // namespace

void InputState::Step() {
    // Ended touches stay for one whole frame so that readers can see them, and go at the start of
    // the next.
    std::erase_if(touches, HasEnded);
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    mouseHovered = backWentDown = false;
    wheelTurn = 0;
    letterPressed = 0;
    while (!queue.empty() && Take(queue.front())) queue.pop_front();
    // Must follow the queue, so that it sees this frame's moves.
    if (!touches.empty()) mousePosition = touches.front().position;
}

// A refused event stays at the front and holds back everything behind it, which keeps the order
// across fingers and keys.
bool InputState::Take(const RawEvent& event) {
    switch (event.kind) {
        case Kind::Wheel:
            wheelTurn += event.point.y;
            return true;
        case Kind::Back:
            // The first press sets the flag and is taken; a second in the same frame finds it set
            // and waits.
            return !std::exchange(backWentDown, true);
        case Kind::Key:
            if (letterPressed) return false;
            letterPressed = event.letter;
            return true;
        case Kind::Cancel:
            return CancelTouches();
        default:
            return TakeFinger(event);
    }
}

bool InputState::TakeFinger(const RawEvent& event) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::fingerId);
    if (touch == touches.end()) {
        // Without a touch, only a press starts one. Other events of the mouse finger just place
        // the pointer, and those of other fingers are dropped.
        if (event.kind == Kind::Press) {
            touches.push_back({event.finger, TouchPhase::Began, event.point});
        } else if (event.finger == Input::MOUSE_FINGER) {
            mousePosition = event.point;
            mouseHovered = true;
        }
        return true;
    }
    // A press fills its frame, so a tap queued all at once still shows as began, then ended.
    if (touch->phase == TouchPhase::Began || HasEnded(*touch)) return false;
    if (event.point != touch->position) {
        touch->delta += event.point - touch->position;
        touch->position = event.point;
        touch->phase = TouchPhase::Moved;
    }
    if (event.kind != Kind::Release) return true;
    // A release at a new point first counts as a move and waits. In the next frame the point
    // matches, and the touch ends.
    if (touch->phase == TouchPhase::Moved) return false;
    touch->phase = TouchPhase::Ended;
    return true;
}

bool InputState::CancelTouches() {
    // Waits a frame if a touch has just begun, so that its beginning is seen before it is
    // canceled.
    if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;
    for (Touch& touch : touches) {
        if (!HasEnded(touch)) touch.phase = TouchPhase::Canceled;
    }
    return true;
}

void InputFeed::Press(Vec2 point, int finger) { State().queue.push_back({Kind::Press, finger, point}); }
void InputFeed::Move(Vec2 point, int finger) { State().queue.push_back({Kind::Move, finger, point}); }
void InputFeed::Release(Vec2 point, int finger) { State().queue.push_back({Kind::Release, finger, point}); }
void InputFeed::TurnWheel(float notches) { State().queue.push_back({Kind::Wheel, 0, {0, notches}}); }
void InputFeed::PressBack() { State().queue.push_back({Kind::Back}); }
void InputFeed::PressKey(char letter) { State().queue.push_back({.kind = Kind::Key, .letter = letter}); }
void InputFeed::CancelAll() { State().queue.push_back({Kind::Cancel}); }
void InputFeed::SetTouchSupported(bool supported) { State().touchSupported = supported; }
bool InputFeed::IsDrained() { return State().queue.empty(); }

}  // namespace engine

namespace platform::Input {

using engine::FirstTouch;
using engine::HasEnded;
using engine::State;

const std::vector<Touch>& Touches() { return State().touches; }
bool IsTouchSupported() { return State().touchSupported; }

Vec2 MousePosition() { return State().mousePosition; }
bool IsMouseHeld() { return FirstTouch() && !HasEnded(*FirstTouch()); }
bool MouseWentDown() { return FirstTouch() && FirstTouch()->phase == TouchPhase::Began; }
// Also true in the frame in which a press is canceled.
bool MouseWentUp() { return FirstTouch() && HasEnded(*FirstTouch()); }
float WheelTurn() { return State().wheelTurn; }

bool BackWentDown() { return State().backWentDown; }
bool KeyWentDown(char letter) { return State().letterPressed == letter; }

}  // namespace platform::Input

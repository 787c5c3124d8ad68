/*
 * Reads the pointer each frame and raises tap, hold and release events with screen positions.
 * Touch support, asked once at start, decides between the touch and the mouse path, and neither
 * runs unless a level has started.
 */
#include "level/drawing/main_character_input.h"

#include "level/flow/level_manager.h"
#include "meta/supply/clickable.h"
#include "platform/input.h"
#include "platform/ui_pointer.h"

namespace Vostrel {

bool MainCharacterInput::IsPointerOverUIObject() { return static_cast<bool>(Pointer::HitAt(Input::MousePosition())); }

bool MainCharacterInput::IsTakenElsewhere() {
    return IsPointerOverUIObject() || ClickDetector::IsTakenAt(Input::MousePosition());
}

void MainCharacterInput::Started() { touchSupported = Input::IsTouchSupported(); }

void MainCharacterInput::Frame() {
    const Ref<LevelManager> level = LevelManager::Instance();
    if (!level || !level->IsLevelStarted) {
        // A mouse press still held when the level ends is dropped here, without raising
        // `OnRelease`.
        pressed = false;
    } else if (touchSupported) {
        ReadTouch();
    } else {
        ReadMouse();
    }
}

void MainCharacterInput::ReadTouch() {
    if (Input::Touches().empty()) return;
    const Touch touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        touchTaken = false;
        return OnRelease();
    }
    // Decided once, as the finger lands, so a stroke begun on such an object stays ignored after
    // sliding off it.
    if (touch.phase == TouchPhase::Began) touchTaken = ClickDetector::IsTakenAt(touch.position);
    if (touchTaken || touch.phase == TouchPhase::Stationary || Pointer::IsOverUi(touch.fingerId)) return;
    (touch.phase == TouchPhase::Began ? OnTap : OnHold)(Vec3(touch.position, 0));
}

void MainCharacterInput::ReadMouse() {
    const Vec3 position(Input::MousePosition(), 0);
    if (Input::MouseWentDown() && !IsTakenElsewhere()) {
        pressed = true;
        OnTap(position);
    } else if (Input::MouseWentUp()) {
        pressed = false;
        OnRelease();
    }
    // Also runs in the press frame, so one press raises `OnTap`, then `OnHold` at the same point.
    if (pressed) OnHold(position);
}

}  // namespace Vostrel

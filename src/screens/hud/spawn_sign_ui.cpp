/*
 * Puts an arrow on the HUD for the object that owns the component. Display creates the arrow,
 * places it from the main camera's view and lets it pop in; Hide shrinks it and then destroys it.
 * Enabling the component subscribes Hide to retry, failure and completion of the level, and both
 * Hide and disabling drop those subscriptions.
 */
#include "screens/hud/spawn_sign_ui.h"

#include "level/flow/level_manager.h"
#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/template.h"
#include "platform/ui.h"
#include "screens/framework/ui_manager.h"

namespace Vostrel {
namespace {

constexpr float POP_SECONDS = 0.3f;
const Area ARROW_AREA{{0.2f, 0.35f}, {0.8f, 0.8f}};  // of the viewport
constexpr float SIDE_WIDTH = 0.25f;

}  // namespace

void SpawnSignUI::Describe(Fields& f) {
    f("offset", offset);
    f("UIArrowPrefab", UIArrowPrefab);
}

void SpawnSignUI::Enabled() {
    LevelManager::OnLevelRetry.Add(this, &SpawnSignUI::Hide);
    LevelManager::Instance()->OnLevelFailed.Add(this, &SpawnSignUI::Hide);
    LevelManager::Instance()->OnLevelComplete.Add(this, &SpawnSignUI::Hide);
}

void SpawnSignUI::StopListening() {
    LevelManager::OnLevelRetry.RemoveAll(this);
    // The level manager may already be gone here, while OnLevelRetry is static and needs no
    // instance.
    if (const Ref<LevelManager> level = LevelManager::Instance()) {
        level->OnLevelFailed.RemoveAll(this);
        level->OnLevelComplete.RemoveAll(this);
    }
}

void SpawnSignUI::Display() {
    CreateUI();
    Place();
    // Starts at zero before it becomes active, so the arrow is not seen at full size before the
    // tween.
    UIArrow->SetLocalScale(0);
    UIArrow->SetActive(true);
    Tweens::Scale(UIArrow, 1, POP_SECONDS).SetEase(Ease::OutBack);
}

void SpawnSignUI::CreateUI() { UIArrow = Instantiate(UIArrowPrefab, UIManager::Instance()->spanwPointFolder); }

void SpawnSignUI::Place() {
    const Ref<Camera> cam = Camera::Main();
    const Vec3 seen = cam->WorldToViewport(Owner().Position() + offset);
    const Vec3 workSpace(glm::clamp(Vec2(seen), ARROW_AREA.min, ARROW_AREA.max), seen.z);
    // A target at viewport x 1.3 is clamped to 0.8, which is past 0.75, so the arrow turns
    // sideways; at 0.5 it keeps its own rotation. Left or right comes from the angle in the world,
    // not from the clamped x.
    if (workSpace.x >= 1 - SIDE_WIDTH || workSpace.x < SIDE_WIDTH) {
        const float side = SignedAngle(cam->Owner().Forward(), Owner().Position() - cam->Owner().Position(), UP);
        UIArrow->Child(0)->SetRotation(Euler(0, 0, side >= 0 ? -90 : 90));
    }
    UIArrow->Get<Rect>()->MoveToScreen(cam->ViewportToScreen(workSpace));
}

void SpawnSignUI::Hide() {
    StopListening();
    if (!UIArrow) return;
    // The lambda holds its own reference, so it destroys this arrow even if Display has stored a
    // new one meanwhile.
    Tweens::Scale(UIArrow, 0, POP_SECONDS).SetEase(Ease::OutBack).OnComplete([arrow = UIArrow] { Destroy(arrow); });
}

}  // namespace Vostrel

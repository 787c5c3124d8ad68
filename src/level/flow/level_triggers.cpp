/*
 * Turns trigger contacts and a button press into level results. An enemy entering the warning line
 * raises the will-fail event, one entering the finish line fails the level, and the retry button
 * gives the attempt up.
 */
#include "level/flow/level_triggers.h"

#include "battle/units/unit.h"
#include "level/flow/level_manager.h"
#include "platform/fields.h"
#include "platform/ui_controls.h"

namespace Vostrel {

void EnnemyFinnishScript::TriggerEntered(Collider& other) {
    const Ref<LevelManager> level = LevelManager::Instance();
    // A failure clears `IsLevelStarted`, so further enemies crossing afterwards cannot fail the
    // same level again.
    if (!level->IsLevelStarted || other.Owner().tag != "Enemy") return;
    if (const Ref<Unit> unit = Unit::Of(other)) unit->Despawn(true);
    level->NotifyLevelFailed();
}

void FailTrigger::Describe(Fields& f) { f("triggerLayer", triggerLayer); }

void FailTrigger::TriggerEntered(Collider& other) {
    if (waitForReset) return;
    // Either is enough: the enemy tag, or a layer within `triggerLayer`.
    if (other.Owner().tag != "Enemy" && !triggerLayer.Contains(other.Owner().layer)) return;
    LevelManager::NotifyWillFail();
    // Listens only while waiting, so the next failure rearms the line; a retry does not raise this
    // event.
    LevelManager::Instance()->OnLevelFailed.Add(this, &FailTrigger::ResetTrigger);
    waitForReset = true;
}

void FailTrigger::Disabled() {
    // The level manager may already be gone when this object is disabled.
    if (const auto level = LevelManager::Instance()) level->OnLevelFailed.Remove(this, &FailTrigger::ResetTrigger);
}

void FailTrigger::ResetTrigger() {
    LevelManager::Instance()->OnLevelFailed.Remove(this, &FailTrigger::ResetTrigger);
    waitForReset = false;
}

void UIRetryButton::Created() { Get<Button>()->onClick.Add(this, &UIRetryButton::Retry); }

void UIRetryButton::Retry() { LevelManager::Instance()->NotifyLevelRetry(); }

}  // namespace Vostrel

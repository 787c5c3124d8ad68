/*
 * Watches one level and raises an event at each start until its first loss, then another at that
 * loss. A loss recorded in the save counts as used from the moment the component is enabled.
 */
#include "tutorials/levels/force_retry_tutorial.h"

#include "kit/save/save_manager.h"
#include "level/flow/level_manager.h"
#include "platform/fields.h"
#include "platform/log.h"

namespace Vostrel {

void ForceRetryTutorial::Describe(Fields& f) { f("targetLevel", targetLevel); }

void ForceRetryTutorial::Enabled() {
    if (SaveManager::currentSave().haveRetryTutorialLevel) used = true;
}

void ForceRetryTutorial::Started() {
    LevelManager::Instance()->OnLevelStart.Add(this, &ForceRetryTutorial::OnLevelStart);
    LevelManager::Instance()->OnLevelFailed.Add(this, &ForceRetryTutorial::OnLevelFailed);
}

void ForceRetryTutorial::Disabled() {
    // At teardown the manager may already be gone, and then there is nothing to unsubscribe from.
    if (const auto level = LevelManager::Instance()) {
        level->OnLevelStart.RemoveAll(this);
        level->OnLevelFailed.RemoveAll(this);
    }
}

bool ForceRetryTutorial::IsDue() const { return !used && SavedLevel() == targetLevel; }

void ForceRetryTutorial::OnLevelStart() {
    if (IsDue()) onLevelWillHard();
}

void ForceRetryTutorial::OnLevelFailed() {
    if (!IsDue()) return;
    Log::Info("RETRY LEVEL 4");
    // The flags change before the event, so its listeners already find HaveRetry set.
    used = HaveRetry = SaveManager::currentSave().haveRetryTutorialLevel = true;
    onLevelRetry();
}

}  // namespace Vostrel

/*
 * Checks at each level start whether a review request is due and raises a flag for it that lasts
 * for the run. A save that has already rated the game is left alone.
 */
#include "screens/rating/rating_manager.h"

#include "kit/save/save_manager.h"
#include "level/flow/level_manager.h"
#include "platform/fields.h"
#include "platform/run_state.h"

namespace Vostrel {
namespace {

struct Review {
    bool isWaiting = false;
};

}  // namespace

bool& RatingManager::IS_WAITING_FOR_REVIEW() { return RunState<Review>().isWaiting; }

void RatingManager::Describe(Fields& f) {
    f("levelForFirstReviewAsk", levelForFirstReviewAsk);
    // At least 1, as OnLevelStart divides by it.
    f("intervalForReviewAskIfSkip", intervalForReviewAskIfSkip).AtLeast(1);
    f("firstReviewAskIfSkipAndRestartGame", firstReviewAskIfSkipAndRestartGame);
}

void RatingManager::Started() { LevelManager::Instance()->OnLevelStart.Add(this, &RatingManager::OnLevelStart); }

void RatingManager::OnLevelStart() {
    GameData& save = SaveManager::currentSave();
    if (save.haveRateTheGame) return;
    const int baseLevel = save.haveReceiveFirstReview ? firstReviewAskIfSkipAndRestartGame : levelForFirstReviewAsk;
    if (hasAskFirst) {
        // With the defaults, the first ask falls on level 12 and sets haveReceiveFirstReview. The
        // base is then 3, so the next one falls on level 18, where (18 - 3) % 15 is 0.
        if ((save.Level() - baseLevel) % intervalForReviewAskIfSkip == 0) IS_WAITING_FOR_REVIEW() = true;
    } else if (save.Level() == baseLevel) {
        save.haveReceiveFirstReview = hasAskFirst = true;
        IS_WAITING_FOR_REVIEW() = true;
    }
}

}  // namespace Vostrel

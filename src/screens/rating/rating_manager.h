#pragma once

#include "screens/declarations.h"

namespace Vostrel {

/// Decides at which level starts a store review is due.
class RatingManager : public Component {
public:
    static bool& IS_WAITING_FOR_REVIEW();
    static void BeforeLevelCompleteReward() { IS_WAITING_FOR_REVIEW() = false; }

    void Describe(Fields& f) override;

private:
    void Started() override;
    void OnLevelStart();

    int levelForFirstReviewAsk = 12;
    int intervalForReviewAskIfSkip = 15;
    int firstReviewAskIfSkipAndRestartGame = 3;  // the later asks count from this level
    bool hasAskFirst = false;                    // in this run
};

}  // namespace Vostrel

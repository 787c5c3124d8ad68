/*
 * Registers the endless mode's types with the platform, grouped into the run's managers, its
 * screens, the cards and the leaderboard. The using-directive stays inside the function, so the
 * names of EndlessMode are not opened to the rest of Vostrel.
 */
#include "endless/endless_types.h"

#include "endless/cards/mid_wave.h"
#include "endless/cards/run_bonuses.h"
#include "endless/leaderboard/endless_leaderboard.h"
#include "endless/run/endless_screens.h"

namespace Vostrel {

void RegisterEndlessTypes(platform::Types& types) {
    using namespace EndlessMode;
    types.Add<EndlessGameManager, EndlessLevelManager, EndlessUIManager, EndlessSpawner, EndlessDrawController>();
    types.Add<SCR_EndlessMenu, SCR_EndlessFail, EndlessHUDScreen, SceneButton>();
    types.Add<SCR_EndlessMidWave, SCR_EndlessUpgrade, BonusFrameButton, EndlessUpragreUIButton, BonusHistory,
              GlobalBonus>();
    types.Add<EndlessLeaderboard, LeaderboardField>();
}

}  // namespace Vostrel

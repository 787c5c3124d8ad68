/*
 * Plays the closing show as a coroutine and trades the remaining energy for coins. Play notes the
 * energy in gemWon, spends it, runs the two magnets around the gem's burst, and pays just before
 * the last pull. Pay empties gemWon as it hands it over, so Play and StopSequence can both call it
 * and the coins are added once.
 */
#include "level/pacing/end_score_sequence.h"

#include "kit/save/save_manager.h"
#include "kit/ui/ui_utils.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_manager.h"
#include "platform/fields.h"
#include "platform/tween.h"
#include "screens/effects/particle_magnet.h"
#include "screens/widgets/decorations.h"

namespace Vostrel {
namespace {

constexpr float BUMP_SIZE = 0.5f;
constexpr float BUMP_SECONDS = 0.25f;

}  // namespace

void EndScoreSequence::Describe(Fields& f) {
    f("coinParticleMagnet", coinParticleMagnet);
    f("gemParticleMagnet", gemParticleMagnet);
    f("mainGem", mainGem);
    f("startDelay", startDelay).AtLeast(0);
    f("coinMagnetDelay", coinMagnetDelay).AtLeast(0);
    f("gemBumbCount", gemBumbCount).AtLeast(0);
    f("gemBumbDelay", gemBumbDelay).AtLeast(0);
    f("gemMagnetDelay", gemMagnetDelay).AtLeast(0);
}

void EndScoreSequence::StartSequence() {
    Sequence::StartSequence();
    playing = StartRoutine(Play());
}

void EndScoreSequence::StopSequence() {
    Sequence::StopSequence();
    // The routine ends before the payment, so it can't go on to animate or pay afterwards.
    playing.Stop();
    if (gemWon != 0) Pay();
    SaveManager::SaveGame();
}

Routine EndScoreSequence::Play() {
    // Noted before the first wait, so that a stop during any wait before Pay still finds the
    // amount.
    gemWon = LevelManager::CurrentEnergy();
    co_await Seconds(startDelay);

    coinParticleMagnet->StartParticleSystem(gemWon);
    GameManager::Instance()->LooseEnergy(LevelManager::CurrentEnergy());
    co_await Seconds(coinMagnetDelay);

    coinParticleMagnet->TriggerMagnet();
    for (int bump = 0; bump < gemBumbCount; ++bump) {
        co_await Seconds(gemBumbDelay);
        UIUtils::Bump(mainGem->Owner(), BUMP_SIZE, BUMP_SECONDS, 1);
    }

    coinParticleMagnet->StopParticleSystem();
    BurstGem();
    co_await Seconds(gemMagnetDelay);

    Pay();
    gemParticleMagnet->TriggerMagnet();
}

void EndScoreSequence::BurstGem() {
    // The burst runs when the punch ends, after this method has returned. It holds its own copy of
    // the count because Pay may have set gemWon to 0 by then, if gemMagnetDelay is shorter than
    // BUMP_SECONDS.
    const auto burst = [gem = mainGem, magnet = gemParticleMagnet, count = gemWon] {
        gem->Owner().SetActive(false);
        magnet->StartParticleSystem(count);
    };
    Tweens::PunchScale(mainGem->GemTransform(), Vec3(BUMP_SIZE), BUMP_SECONDS).OnComplete(burst);
}

void EndScoreSequence::Pay() { GameManager::Instance()->AddCoins(std::exchange(gemWon, 0)); }

}  // namespace Vostrel

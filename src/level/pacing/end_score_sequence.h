#pragma once

#include "kit/flow/sequence.h"

namespace Vostrel {

class ParticleMagnet;
class UIGem;

/// Turns the energy that is left into coins, with a show. Stopping it early still pays, and saves.
class EndScoreSequence : public Sequence {
public:
    void Describe(Fields& f) override;
    void StartSequence() override;
    void StopSequence() override;

private:
    Routine Play();
    void BurstGem();
    void Pay();

    Ref<ParticleMagnet> coinParticleMagnet, gemParticleMagnet;
    Ref<UIGem> mainGem;
    float startDelay = 0, coinMagnetDelay = 0, gemBumbDelay = 0, gemMagnetDelay = 0;  // seconds of game time
    int gemBumbCount = 0;

    int gemWon = 0;
    RoutineHandle playing;
};

}  // namespace Vostrel

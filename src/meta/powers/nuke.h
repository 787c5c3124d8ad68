#pragma once

#include "meta/powers/hud_power.h"

namespace Vostrel {

class NukeTutorial;

/// The nuke strike. After losses in a row it may give one away, just before the next attempt is lost.
class NukeManager : public HudPower {
public:
    void Describe(Fields& f) override;

    void CallNuke() { Call(); }
    void LaunchNuke() { Fire(); }
    void ForceNukeTutorial() { GrantForTutorial(); }
    int RemainingNukeToken() const { return Tokens(); }
    void Notify_NukeEnd();
    void AddTokens(int count) override;

private:
    void Started() override;
    void Disabled() override;
    int Tokens() const override;
    bool& IsExplained() const override;
    int FirstLevel() const override { return startLevel; }
    void Strike(Vec3 slotPosition) override;

    void OnWin();
    void OnLoose();
    void OnWillLoose();
    float FreeNukeChance() const;

    Vec3 nukeOffset;
    Ref<Template> nukePrefab;
    int startLevel = 7;
    Ref<NukeTutorial> nukeTuto;
    int requieredLoose = 3;  // the loss that the gift is to prevent
    float chanceFirstTime = 0, chanceSecondThirdTime = 0, chanceAfter = 0;
    bool canHaveFreeNuke = false;
    int looseChain = 0;
};

/// The bomb. It falls in real time, so also while the game is paused.
class Nuke : public Component {
public:
    void Describe(Fields& f) override;

    /// Starts to fall, high above that point. With `endsPause` it gives the clock back when it explodes: it was fired
    /// from the popup, which left the game paused.
    void StartNuke(Vec3 offset, Ref<NukeManager> manager, bool endsPause);
    bool DetectGround() const;
    void Fall();
    void Explode();
    void KillEnemies();

private:
    void Frame() override;

    bool isFalling = false;
    float nukeSpawnAltitude = 0, speed = 0, radius = 0;
    LayerMask explodeLayer;
    Ref<Object> nukeModel;
    Ref<ParticleEffect> explosion, trail;
    Event<> onComplete;
};

}  // namespace Vostrel

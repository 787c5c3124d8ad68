#pragma once

#include <optional>

#include "bridge/rewarded_video_caller.h"
#include "meta/supply/clickable.h"

namespace platform {
class Canvas;
class RigidBody;
}  // namespace platform

namespace Vostrel {

/// The supply crate. A tap cuts its parachute; one on the ground plays a video, once, which pays energy.
class EnergyLoadOut : public Component, public I_Clickable, public IRewardedVideoCaller {
public:
    static constexpr int ENERGY = 100;

    void Describe(Fields& f) override;

    /// Starts to fall, high above that point.
    void SpawnLoadOut(Vec3 position, Ref<Camera> camera, int amount);
    void SlowFalling();
    /// From `castPos` down; nothing when there is no ground near.
    std::optional<float> CheckGroundDistance() const;
    void Detache();
    void RV();
    void OnOpenLoadOut();
    static void GiveCurrency(int amount);
    void debug();
    Vec3 FindPointOnLevel() const { return debugStartPos->Position(); }

    void OnClick() override;
    bool CanBeClicked() const override { return IsClickable; }
    void OnRewardedVideoEnded(const VideoReward& videoReward, const AdInfo& adInfo) override;
    void OnRewardedVideoFailed() override;

    bool IsFlying = false;
    bool IsClickable = false;
    Ref<Object> loadOutModel;

private:
    void Frame() override;

    Ref<Object> debugStartPos;
    Ref<ParticleEffect> torchLight, detachParticle, openParticle;
    Ref<Object> contactShadow, castPos, parachute, packageOnly;
    Ref<Object> offer;  // the promise of energy, which goes with the one attempt
    float spawnHeight = 0, slowFallSpeed = 0, autoDetacheHeight = 0;
    Ref<RigidBody> rbody;
    LayerMask ground;
    Ref<Label> packageText, packageText2;
    Ref<Canvas> worldCanvas;
    Ref<CanvasGroup> popupInfo;  // says that there is no video
    int energyAmount = 0;
};

/// From level 6 on, drops a crate the first time in a level that the player runs short of energy. A crate that was
/// not paid for goes when its level ends.
class LoadOutManager : public ClickDetector {
public:
    static inline Ref<LoadOutManager> Instance;
    static inline Event<Ref<EnergyLoadOut>> onLoadOutSpawn;
    static inline Event<> onLoadOutDespawn;

    void Describe(Fields& f) override;

    void TrySpawn();
    /// The ground in the middle of the picture.
    std::optional<Vec3> TryGetLevelCenter() const;
    /// The crate belongs to the town, and goes with it. It replaces one left unopened, on which it would land.
    static Ref<EnergyLoadOut> SpawnLoadOut(Vec3 position);
    void OnSpawn() { CanDetect = true; }
    void OnDespawn() { CanDetect = false; }
    /// The crate has paid, and goes by itself.
    void OnCrateOpened();
    Ref<Template> GetPrefab() const { return loadOutPrefab; }

    bool CanDetect = false;

private:
    void Created() override;
    void Enabled() override;
    void Started() override;
    void Frame() override;
    void Disabled() override;
    bool IsWatching() const override { return CanDetect; }
    void RemoveUnpaidCrate();

    LayerMask groundLayer;
    Ref<Template> loadOutPrefab;
    Ref<EnergyLoadOut> lastCrate;  // until it pays
    bool haveSpawnThisLevel = false;
};

}  // namespace Vostrel

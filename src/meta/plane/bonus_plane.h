#pragma once

#include "meta/plane/pop_up_reward.h"
#include "meta/supply/clickable.h"
#include "platform/rendering.h"

namespace Vostrel {

class SO_Economy;

/// Tells when its object's renderer comes into view and leaves it.
class IsVisibleEvents : public Component, public VisibilityListener {
public:
    void BecameVisible() override { onVisible(); }
    void BecameInvisible() override { onInvisible(); }

    Event<> onVisible, onInvisible;
};

/// The plane, which crosses the street from left to right with its reward on a panel.
class RVEvent_PlaneEvent : public Component, public I_Clickable {
public:
    void Describe(Fields& f) override;

    void StartPlane(const Object& levelRoot, const RewardInfo& info);
    void ShowPanel();
    bool IsPlaneOnScreen() const { return Owner().Position().x < maxSidePosition; }
    void OnUsePlane();
    void KillPlane();
    void OnClick() override { OnUsePlane(); }
    bool CanBeClicked() const override { return IsFlying && !IsUsed; }

    bool IsFlying = false;
    bool IsUsed = false;
    Event<> onUse, onKill;

private:
    void Frame() override;
    void StopListening();
    void PlayUse();

    float minPlaneSpeed = 0, maxPlaneSpeed = 0, maxSidePosition = 0, altitude = 0, zOffset = 0;
    Ref<Object> clickIcon, coin, energy, panel, model;
    Ref<Material> planeMat;
    Ref<IsVisibleEvents> isVisible;
    float choosenSpeed = 0;
};

/// Schedules planes: one with energy for a level, one with coins for the home screen. Each is offered at once, and
/// again when its plane is tapped.
class RVEvent_PlaneManager : public ClickDetector {
public:
    void Describe(Fields& f) override;

    void OnLevelStart();
    void OnSceneUpgradeStart();
    void OnLevelStop();
    void OnLevelRetry();
    void CreateReward(RewardType type);
    void SpawnPlaneEvent();
    void UAConsolePlaneEvent() { SpawnPlaneEvent(); }
    void OnClickPlane();
    void OnKillLastPlane();

    float chanceToSpawnInLevel = 0.5f, chanceToSpawnInUpgrade = 0.5f;
    int firstLevelAppear = 8;
    Ref<RVEvent_PlaneEvent> lastPlane;

private:
    void Started() override;
    void Frame() override;
    void Disabled() override;
    bool IsTakeOffDue() const;
    bool IsWatching() const override { return haveSpawn; }

    Ref<Template> planePrefab;
    float delayForSpawnEnergy = 15;
    float minDelayForSpawnUpgrade = 0, maxDelayForSpawnUpgrade = 0;
    Ref<SO_Economy> economySO;

    bool canSpawn = false;   // a plane is scheduled
    bool haveSpawn = false;  // one is in the air
    float spawnTime = 0;
    bool nextTryHaveFullChance = false;
    RewardInfo rewardInfo;
};

}  // namespace Vostrel

/*
 * Schedules a bonus plane, flies it across the street and offers its reward again when it is
 * tapped. The manager rolls the chance at the start of a level or on the home screen, fixes the
 * reward and shows it at once, then waits in Frame until take-off is due. The plane moves itself
 * and reports back through onUse and onKill. Of the manager's two flags, canSpawn stands for a
 * plane that is waiting and haveSpawn for one that can be tapped. The end of a level or the
 * closing of the home screen clears both.
 */
#include "meta/plane/bonus_plane.h"

#include "battle/catalogue/unit_data_base.h"
#include "kit/save/save_manager.h"
#include "level/flow/level_manager.h"
#include "level/flow/so_economy.h"
#include "level/town/level_handler.h"
#include "level/town/town_generator.h"
#include "level/waves/spawn_data.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/random.h"
#include "platform/template.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/screen_upgrade.h"
#include "screens/hud/energy_slider.h"

namespace Vostrel {

namespace {

constexpr float PANEL_SECONDS = 0.5f;
constexpr float GETAWAY_FACTOR = 3, GETAWAY_SECONDS = 5;
constexpr float LOW_ENERGY = 0.2f;
constexpr double COIN_FACTOR = 3;

}  // namespace

void RVEvent_PlaneEvent::Describe(Fields& f) {
    f("minPlaneSpeed", minPlaneSpeed).Above(0);
    f("maxPlaneSpeed", maxPlaneSpeed).Above(0);
    f("maxSidePosition", maxSidePosition);
    f("altitude", altitude);
    f("zOffset", zOffset);
    f("clickIcon", clickIcon);
    f("coin", coin);
    f("energy", energy);
    f("panel", panel);
    f("model", model);
    f("planeMat", planeMat);
    f("isVisible", isVisible);
}

void RVEvent_PlaneEvent::StartPlane(const Object& levelRoot, const RewardInfo& info) {
    energy->SetActive(info.rewardType == RewardType::Energy);
    coin->SetActive(info.rewardType == RewardType::Coin);
    isVisible->onVisible.Add(this, &RVEvent_PlaneEvent::ShowPanel);
    // A plane still in the air when the level ends counts as used, so a tap no longer opens its
    // reward. The handlers are added under this, which lets StopListening remove them.
    LevelManager::Instance()->OnLevelComplete.Add(this, [this] { IsUsed = true; });
    LevelManager::Instance()->OnLevelFailed.Add(this, [this] { IsUsed = true; });
    // Starts at nothing, so that ShowPanel can grow it once the plane comes into view.
    panel->SetLocalScale(0);
    choosenSpeed = Random().Range(minPlaneSpeed, maxPlaneSpeed);
    model->SetLocalScale(1);
    Owner().SetPosition({-maxSidePosition, altitude, levelRoot.Position().z + zOffset});
    IsFlying = true;
    SoundGroups::Play("Plane");
}

void RVEvent_PlaneEvent::Frame() {
    if (!IsFlying) return;
    Owner().SetPosition(Owner().Position() + RIGHT * (choosenSpeed * Time::Delta()));
    // If maxSidePosition were 20 and the speed 10, the flight from -20 to 20 would take four
    // seconds. After that the plane stands still and can't be clicked, and its object remains
    // until KillPlane.
    IsFlying = IsPlaneOnScreen();
}

void RVEvent_PlaneEvent::ShowPanel() {
    Tweens::Scale(panel, 1, PANEL_SECONDS).SetEase(Ease::OutBack).SetDelay(PANEL_SECONDS);
}

void RVEvent_PlaneEvent::StopListening() {
    isVisible->onVisible.RemoveAll(this);
    LevelManager::Instance()->OnLevelComplete.RemoveAll(this);
    LevelManager::Instance()->OnLevelFailed.RemoveAll(this);
}

void RVEvent_PlaneEvent::OnUsePlane() {
    if (!IsFlying || IsUsed) return;
    StopListening();
    PlayUse();
    IsUsed = true;
    // IsFlying stays true, so Frame carries the plane off at three times its speed until the
    // delayed Destroy or the edge.
    choosenSpeed *= GETAWAY_FACTOR;
    onUse();
    Destroy(Owner(), GETAWAY_SECONDS);
}

void RVEvent_PlaneEvent::PlayUse() {
    // ShowPanel's tween may still be waiting or running, and would grow the panel against the
    // shrinking below.
    Tweens::KillAll(panel);
    // These tweens ignore the time scale, so they play on even if game time is slowed or stopped.
    Tweens::Scale(panel, 0, 0.25f).SetEase(Ease::InBack).Unscaled();
    Tweens::PunchScale(Owner(), Vec3(0.5f), 0.25f, 1, 1).Unscaled();
    Tweens::Scale(clickIcon, 0, 0.3f).Unscaled();
    Tweens::Float(planeMat, 1, 0, 0.5f, [material = planeMat](float value) {
        material->SetFloat("_Opacity", value);
    }).Unscaled();
}

void RVEvent_PlaneEvent::KillPlane() {
    StopListening();
    // Comes before Destroy, so that the manager can take its handlers off and drop its Ref while
    // the plane still exists.
    onKill();
    Destroy(Owner());
}

void RVEvent_PlaneManager::Describe(Fields& f) {
    f("planePrefab", planePrefab);
    f("chanceToSpawnInLevel", chanceToSpawnInLevel);
    f("chanceToSpawnInUpgrade", chanceToSpawnInUpgrade);
    f("delayForSpawnEnergy", delayForSpawnEnergy);
    f("firstLevelAppear", firstLevelAppear);
    f("minDelayForSpawnUpgrade", minDelayForSpawnUpgrade);
    f("maxDelayForSpawnUpgrade", maxDelayForSpawnUpgrade);
    f("cam", cam);
    f("detectLayer", detectLayer);
    f("economySO", economySO);
}

void RVEvent_PlaneManager::Started() {
    LevelManager& level = *LevelManager::Instance();
    // This event and the two screen events are static, so they can outlast this manager. Disabled
    // must take the handlers off.
    LevelManager::OnLevelRetry.Add(this, &RVEvent_PlaneManager::OnLevelRetry);
    level.OnLevelStart.Add(this, &RVEvent_PlaneManager::OnLevelStart);
    UIManager::OnUpgradeScreenDisplayed.Add(this, &RVEvent_PlaneManager::OnSceneUpgradeStart);
    for (Event<>* end : {&Screen_Upgrade::onUpgradeSceneClose, &level.OnLevelComplete, &level.OnLevelFailed}) {
        end->Add(this, &RVEvent_PlaneManager::OnLevelStop);
    }
}

void RVEvent_PlaneManager::Disabled() {
    LevelManager::OnLevelRetry.RemoveAll(this);
    UIManager::OnUpgradeScreenDisplayed.RemoveAll(this);
    Screen_Upgrade::onUpgradeSceneClose.RemoveAll(this);
    // The static events above need no instance, but these three belong to the LevelManager, which
    // may be gone by now.
    if (const auto level = LevelManager::Instance()) {
        for (Event<>* event : {&level->OnLevelStart, &level->OnLevelComplete, &level->OnLevelFailed})
            event->RemoveAll(this);
    }
}

void RVEvent_PlaneManager::OnLevelStart() {
    if (SavedLevel() < firstLevelAppear) return;
    // With a chance of 0.5, a draw of 0.7 means no plane, unless a retry has set
    // nextTryHaveFullChance. That flag is used up just when a plane is scheduled, so a level below
    // firstLevelAppear does not spend it.
    if (Random().Fraction() > chanceToSpawnInLevel && !nextTryHaveFullChance) return;
    nextTryHaveFullChance = false;
    CreateReward(RewardType::Energy);
    canSpawn = true;
    // The earliest moment only, since an energy plane also waits for a low bar in IsTakeOffDue.
    spawnTime = Time::Now() + delayForSpawnEnergy;
}

void RVEvent_PlaneManager::OnSceneUpgradeStart() {
    if (SavedLevel() < firstLevelAppear || Random().Fraction() > chanceToSpawnInUpgrade) return;
    CreateReward(RewardType::Coin);
    spawnTime = Time::Now() + Random().Range(minDelayForSpawnUpgrade, maxDelayForSpawnUpgrade);
    canSpawn = true;
}

void RVEvent_PlaneManager::CreateReward(RewardType type) {
    if (type == RewardType::Energy) {
        const int meleePrice = UnitDataBase::Instance()->GetInGamePrice(UnitType::Melee);
        rewardInfo = {ToInt(CurrentSlot().GetSpawnData().GetTotalEnergy(meleePrice, 0)), type, "能量礼盒"};
    } else {
        // The base reward becomes an integer before it is tripled, so 33 coins make 99.
        rewardInfo = {ToInt(ToInt(economySO->GetSuccessRewardAtLevel(SavedLevel())) * COIN_FACTOR), type, "额外收益"};
    }
    // The same rewardInfo is kept for the plane, so that a later tap offers what was shown here.
    UIManager::Instance()->ShowPopUpReward(rewardInfo);
}

// Coins need just the time to have come. Energy also needs the bar under a fifth: with the time
// reached and the bar at 0.35, the plane stays scheduled and is tested again in the next frame.
bool RVEvent_PlaneManager::IsTakeOffDue() const {
    if (!canSpawn || Time::Now() < spawnTime) return false;
    return rewardInfo.rewardType == RewardType::Coin ||
           UIManager::Instance()->energySlider->RelativeEnergy() < LOW_ENERGY;
}

void RVEvent_PlaneManager::Frame() {
    if (IsTakeOffDue()) {
        SpawnPlaneEvent();
        canSpawn = false;
        // Must follow SpawnPlaneEvent, because killing the previous plane there runs
        // OnKillLastPlane, which sets this flag to false.
        haveSpawn = true;
    }
    if (haveSpawn) Detect();
}

void RVEvent_PlaneManager::SpawnPlaneEvent() {
    if (lastPlane) lastPlane->KillPlane();  // one at a time
    lastPlane = Instantiate(planePrefab)->Get<RVEvent_PlaneEvent>();
    lastPlane->StartPlane(CurrentSlot().Owner(), rewardInfo);
    lastPlane->onUse.Add(this, &RVEvent_PlaneManager::OnClickPlane);
    lastPlane->onKill.Add(this, &RVEvent_PlaneManager::OnKillLastPlane);
}

void RVEvent_PlaneManager::OnClickPlane() {
    // Ends the tap detection but keeps lastPlane, so the next spawn can still remove a plane that
    // is on its getaway.
    haveSpawn = false;
    UIManager::Instance()->ShowPopUpReward(rewardInfo);
}

void RVEvent_PlaneManager::OnKillLastPlane() {
    lastPlane->onUse.RemoveAll(this);
    lastPlane->onKill.RemoveAll(this);
    // KillPlane goes on to destroy the object itself, so only the Ref is dropped here.
    lastPlane = nullptr;
    haveSpawn = false;
}

void RVEvent_PlaneManager::OnLevelStop() {
    // A tapped plane has haveSpawn false already and is left to finish its getaway.
    if (haveSpawn && lastPlane) lastPlane->KillPlane();
    canSpawn = haveSpawn = false;
}

void RVEvent_PlaneManager::OnLevelRetry() {
    // Makes the next level start skip the draw, as long as the level is high enough for planes.
    nextTryHaveFullChance = true;
    OnLevelStop();
}

}  // namespace Vostrel

/*
 * Drops a supply crate by parachute, lets the player open it for a rewarded video, and removes it
 * if it was not paid for. LoadOutManager creates the crate when the player needs energy, and its
 * spawn and despawn events switch click detection on and off. The crate itself goes from falling,
 * through Detache, to lying on the ground, where a click asks for the video. The video's end pays
 * the energy and tells the manager to forget the crate before it is destroyed. At most one crate
 * is tracked at a time, in lastCrate.
 */
#include "meta/supply/load_out.h"

#include "bridge/ads_manager.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_utils.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_manager.h"
#include "level/town/level_handler.h"
#include "level/town/town_generator.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/template.h"
#include "platform/time.h"
#include "platform/ui_graphics.h"
#include "screens/effects/floating_text.h"
#include "screens/hud/energy_slider.h"

namespace Vostrel {

namespace {
constexpr int FIRST_LEVEL = 6;
constexpr float CENTER_REACH = 200, GROUND_REACH = 50;
constexpr float VIDEO_DELAY = 0.15f, OPEN_SECONDS = 3;
constexpr float TEXT_HEIGHT = 2;
}  // namespace

void EnergyLoadOut::Describe(Fields& f) {
    f("debugStartPos", debugStartPos).Optional();
    f("torchLight", torchLight);
    f("detachParticle", detachParticle);
    f("openParticle", openParticle);
    f("contactShadow", contactShadow);
    f("castPos", castPos);
    f("loadOutModel", loadOutModel);
    f("parachute", parachute);
    f("packageOnly", packageOnly);
    f("offer", offer);
    f("spawnHeight", spawnHeight);
    // At zero the crate would hang in the air and never near the ground.
    f("slowFallSpeed", slowFallSpeed).Above(0);
    f("autoDetacheHeight", autoDetacheHeight);
    f("rbody", rbody);
    f("ground", ground);
    f("packageText", packageText);
    f("packageText2", packageText2);
    f("worldCanvas", worldCanvas);
    f("popupInfo", popupInfo);
}

// The shadow marks the landing point, while the model starts spawnHeight above it. The body is
// kinematic during the flight because SlowFalling sets the position itself.
void EnergyLoadOut::SpawnLoadOut(Vec3 position, Ref<Camera> camera, int amount) {
    worldCanvas->camera = camera;
    energyAmount = amount;
    packageText->text = packageText2->text = '+' + std::to_string(amount);
    IsFlying = IsClickable = true;
    rbody->SetKinematic(true);
    contactShadow->SetPosition(position);
    torchLight->Play();
    loadOutModel->SetPosition(position + UP * spawnHeight);
}

void EnergyLoadOut::debug() { SpawnLoadOut(FindPointOnLevel(), Camera::Main(), ENERGY); }

void EnergyLoadOut::Frame() {
    if (IsFlying) SlowFalling();
}

void EnergyLoadOut::SlowFalling() {
    // Scaled by frame time: at speed 5, a frame of 0.02 s lowers the model by 0.1.
    loadOutModel->SetPosition(loadOutModel->Position() - UP * (slowFallSpeed * Time::Delta()));
    // No ground within reach becomes 0, which the next test rejects, so the crate keeps falling.
    // With autoDetacheHeight 4, a distance of 4.2 also falls on, and 3.5 cuts the parachute.
    const float distance = CheckGroundDistance().value_or(0);
    if (distance > 0 && distance < autoDetacheHeight) Detache();
}

std::optional<float> EnergyLoadOut::CheckGroundDistance() const {
    const auto hit = Physics::CastRay({castPos->Position(), -UP}, GROUND_REACH, ground);
    return hit ? std::optional(hit->distance) : std::nullopt;
}

// Reached by a click in the air or by nearing the ground. Physics takes over from SlowFalling
// here, and IsClickable stays true so that a further click can open the crate.
void EnergyLoadOut::Detache() {
    torchLight->Stop();
    IsFlying = false;
    rbody->SetKinematic(false);
    detachParticle->Play();
    packageOnly->SetActive(true);
    parachute->SetActive(false);
    SoundGroups::Play("Crate");
}

void EnergyLoadOut::OnClick() {
    if (IsClickable) IsFlying ? Detache() : OnOpenLoadOut();
}

// IsClickable is cleared whether or not a video can be shown, so a crate gets a single attempt.
// After a failed one it stays where it is until RemoveUnpaidCrate takes it.
void EnergyLoadOut::OnOpenLoadOut() {
    RV();
    IsClickable = false;
    offer->SetActive(false);
}

void EnergyLoadOut::RV() {
    if (!AdsManager::Instance()->InternetIsConnected()) return OnRewardedVideoFailed();
    After(VIDEO_DELAY, [this] { AdsManager::Instance()->DisplayRewardedVideo(this, "LoadOut_RV"); });
}

void EnergyLoadOut::GiveCurrency(int amount) { GameManager::Instance()->AddEnergy(amount); }

void EnergyLoadOut::OnRewardedVideoEnded(const VideoReward&, const AdInfo&) {
    GiveCurrency(energyAmount);
    // Placed by the model and not by the owner, since it is the model that SpawnLoadOut and
    // SlowFalling move.
    FloatingText::SpawnNewText(std::to_string(energyAmount), loadOutModel->Position() + UP * TEXT_HEIGHT);
    openParticle->Play();
    SoundGroups::Play("Loot");
    packageOnly->SetActive(false);
    // Must come before the delayed Destroy: with lastCrate cleared, a level that ends within those
    // 3 seconds does not remove the crate a second time or cut its opening effect short.
    LoadOutManager::Instance->OnCrateOpened();
    Destroy(Owner(), OPEN_SECONDS);
}

void EnergyLoadOut::OnRewardedVideoFailed() { UIUtils::DisplayAndHidePopup(popupInfo, 0.3f, 1); }

void LoadOutManager::Describe(Fields& f) {
    f("detectLayer", detectLayer);
    f("groundLayer", groundLayer);
    f("loadOutPrefab", loadOutPrefab);
}

// The static functions work through Instance, so a second manager is refused instead of replacing
// the first.
void LoadOutManager::Created() {
    if (Instance) throw std::logic_error("Can create two laod out manager");
    Instance = this;
}

void LoadOutManager::Enabled() {
    Log::Info("Event");
    EnergySlider::playerNeedEnergy.Add(this, &LoadOutManager::TrySpawn);
    onLoadOutSpawn.Add(this, &LoadOutManager::OnSpawn);
    onLoadOutDespawn.Add(this, &LoadOutManager::OnDespawn);
}

void LoadOutManager::Started() {
    cam = Camera::Main();
    LevelManager& level = *LevelManager::Instance();
    level.OnLevelStart.Add(this, [this] { haveSpawnThisLevel = false; });
    level.OnLevelComplete.Add(this, &LoadOutManager::RemoveUnpaidCrate);
    level.OnLevelFailed.Add(this, &LoadOutManager::RemoveUnpaidCrate);
    LevelManager::OnLevelRetry.Add(this, &LoadOutManager::RemoveUnpaidCrate);
}

void LoadOutManager::Disabled() {
    EnergySlider::playerNeedEnergy.RemoveAll(this);
    onLoadOutSpawn.RemoveAll(this);
    onLoadOutDespawn.RemoveAll(this);
    LevelManager::OnLevelRetry.RemoveAll(this);
    // The level manager may already be gone at this point. OnLevelRetry is static and needs no
    // such check.
    if (const auto level = LevelManager::Instance()) {
        level->OnLevelStart.RemoveAll(this);
        level->OnLevelComplete.RemoveAll(this);
        level->OnLevelFailed.RemoveAll(this);
    }
}

void LoadOutManager::OnCrateOpened() {
    CanDetect = false;
    lastCrate = nullptr;
}

// Does nothing without a tracked crate, so it can be hooked to every way a level ends. The raised
// event reaches OnDespawn, which stops the detection.
void LoadOutManager::RemoveUnpaidCrate() {
    if (!lastCrate) return;
    // exchange empties lastCrate first, so listeners of the despawn event no longer find the old
    // crate there.
    Destroy(std::exchange(lastCrate, nullptr)->Owner());
    onLoadOutDespawn();
}

void LoadOutManager::Frame() {
    if (CanDetect) Detect();
}

void LoadOutManager::TrySpawn() {
    // exchange sets the flag and returns its old value: the first call in a level gets false and
    // spawns, later ones get true and return. Below FIRST_LEVEL the test stops early and leaves
    // the flag alone.
    if (SavedLevel() < FIRST_LEVEL || std::exchange(haveSpawnThisLevel, true)) return;
    // When the camera looks at no ground within CENTER_REACH, the crate comes down at the current
    // slot instead.
    SpawnLoadOut(TryGetLevelCenter().value_or(CurrentSlot().Owner().Position()));
}

std::optional<Vec3> LoadOutManager::TryGetLevelCenter() const {
    const auto hit = Physics::CastRay({cam->Owner().Position(), cam->Owner().Forward()}, CENTER_REACH, groundLayer);
    return hit ? std::optional(hit->point) : std::nullopt;
}

Ref<EnergyLoadOut> LoadOutManager::SpawnLoadOut(Vec3 position) {
    // Also has to precede onLoadOutSpawn: the despawn event clears CanDetect, and raised later it
    // would leave the new crate deaf to clicks.
    Instance->RemoveUnpaidCrate();  // on which this one would land
    const auto crate =
        Instantiate(Instance->loadOutPrefab, position, {}, TownGenerator::Instance()->Owner())->Get<EnergyLoadOut>();
    crate->SpawnLoadOut(position, Instance->cam, EnergyLoadOut::ENERGY);
    // Stored before the event is raised, so listeners already find the new crate as the tracked
    // one.
    Instance->lastCrate = crate;
    onLoadOutSpawn(crate);
    return crate;
}

}  // namespace Vostrel

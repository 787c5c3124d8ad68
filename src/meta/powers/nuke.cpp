/*
 * Drops a bomb on the current slot and decides when a losing player gets one free. NukeManager
 * counts losses in a row: OnLoose may arm a gift, OnWillLoose spends it by starting the tutorial,
 * and a win clears both. Strike creates a Nuke, which falls frame by frame in real time, explodes
 * near the ground and kills the units in its radius. A bomb fired from the popup also restarts the
 * clock through Notify_NukeEnd.
 */
#include "meta/powers/nuke.h"

#include "battle/units/unit.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_manager.h"
#include "meta/powers/power_popups.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/template.h"
#include "platform/time.h"
#include "platform/ui_graphics.h"
#include "screens/framework/ui_manager.h"
#include "tutorials/features/feature_tutorials.h"

namespace Vostrel {

namespace {
constexpr float BLAST_HEIGHT = 2;
constexpr float BLAST_SECONDS = 2;
}  // namespace

void NukeManager::Describe(Fields& f) {
    HudPower::Describe(f);
    f("nukeOffset", nukeOffset);
    f("nukePrefab", nukePrefab);
    f("hudButton", hudButton);
    f("nukePopup", popup);
    f("nukeTokenAmount", tokenAmount);
    f("startLevel", startLevel);
    f("nukeTuto", nukeTuto);
    f("requieredLoose", requieredLoose);
    f("chanceFirstTime", chanceFirstTime);
    f("chanceSecondThirdTime", chanceSecondThirdTime);
    f("chanceAfter", chanceAfter);
}

void NukeManager::Started() {
    HudPower::Started();
    LevelManager::Instance()->OnLevelComplete.Add(this, &NukeManager::OnWin);
    LevelManager::Instance()->OnLevelFailed.Add(this, &NukeManager::OnLoose);
    LevelManager::OnWillFail.Add(this, &NukeManager::OnWillLoose);
}

// OnWin and OnLoose go with the base's RemoveAll, which covers this object's listeners on both
// events; OnWillFail is the one the base doesn't know.
void NukeManager::Disabled() {
    HudPower::Disabled();
    LevelManager::OnWillFail.RemoveAll(this);
}

int NukeManager::Tokens() const { return SaveManager::currentSave().NukeTokens(); }

void NukeManager::AddTokens(int count) { GameManager::Instance()->AddNukeTokens(count); }

bool& NukeManager::IsExplained() const { return SaveManager::currentSave().haveDoneNukeTutorial; }

void NukeManager::Strike(Vec3 slotPosition) {
    // Fired from the HUD, the bomb must not end a pause that a popup or the shop began while it fell.
    Instantiate(nukePrefab)->Get<Nuke>()->StartNuke(slotPosition + nukeOffset, this, IsPopupOpen());
}

void NukeManager::Notify_NukeEnd() {
    // A popup opened while the bomb fell keeps the game still until it closes.
    if (!UIManager::IsGameHeld()) Time::SetScale(1);
}

void NukeManager::OnWin() {
    looseChain = 0;
    canHaveFreeNuke = false;
}

void NukeManager::OnLoose() {
    if (!IsExplained() || SavedLevel() < startLevel) return;
    // With requieredLoose at 3, the first loss brings the chain to 1 and rolls nothing; the second
    // brings it to 2 and rolls, so that the gift can come before the third. A failed roll keeps
    // the chain, and the next loss rolls again.
    if (++looseChain >= requieredLoose - 1 && Random().Fraction() <= FreeNukeChance()) canHaveFreeNuke = true;
}

float NukeManager::FreeNukeChance() const {
    const int given = SaveManager::currentSave().totalFreeNukeUsed;
    // No gift so far uses the first chance, one or two use the second, and three or more use the
    // last.
    return given <= 0 ? chanceFirstTime : given <= 2 ? chanceSecondThirdTime : chanceAfter;
}

void NukeManager::OnWillLoose() {
    // Reading the flag also clears it, so one armed gift starts one tutorial.
    if (!std::exchange(canHaveFreeNuke, false)) return;
    int& given = SaveManager::currentSave().totalFreeNukeUsed;
    given = ToInt(given + 1.0);
    looseChain = 0;
    nukeTuto->StartTutorial();
}

void Nuke::Describe(Fields& f) {
    f("nukeSpawnAltitude", nukeSpawnAltitude);
    f("speed", speed).Above(0);
    f("radius", radius).AtLeast(0);
    f("explodeLayer", explodeLayer);
    f("nukeModel", nukeModel);
    f("explosion", explosion);
    f("trail", trail);
}

void Nuke::StartNuke(Vec3 offset, Ref<NukeManager> manager, bool endsPause) {
    SoundGroups::Play("Nuke");
    // Just x and z of the target count; the height is replaced by the spawn altitude.
    Owner().SetPosition({offset.x, nukeSpawnAltitude, offset.z});
    isFalling = true;
    if (endsPause) onComplete.Add(manager.Pointer(), &NukeManager::Notify_NukeEnd);
}

void Nuke::Frame() {
    // The bomb falls through a popup's pause, but waits behind what covers the game, such as the exit panel.
    if (isFalling && !Time::IsHeld()) Fall();
}

bool Nuke::DetectGround() const { return Owner().Position().y <= BLAST_HEIGHT; }

void Nuke::Fall() {
    // At speed 20, a frame of 0.05 real seconds lowers the bomb by 1. A long frame may carry it
    // below BLAST_HEIGHT, but the test is "at or below", so the next frame still explodes it.
    if (!DetectGround()) return Owner().SetPosition(Owner().Position() - UP * (speed * Time::RealDelta()));
    // Cleared first, since the object lives on after the blast and Frame would otherwise explode
    // it again.
    isFalling = false;
    Explode();
}

void Nuke::Explode() {
    nukeModel->SetActive(false);
    trail->Stop();
    explosion->Play();
    SoundGroups::Play("Blast");
    // Enemies die before onComplete can set the clock running again.
    KillEnemies();
    onComplete();
    // The delay leaves the explosion effect time to play with its model already hidden.
    Destroy(Owner(), BLAST_SECONDS);
}

void Nuke::KillEnemies() {
    for (const Ref<Unit>& unit : Unit::Of(Physics::OverlapSphere(Owner().Position(), radius, explodeLayer)))
        unit->Kill();
}

}  // namespace Vostrel

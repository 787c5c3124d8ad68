/*
 * Loads, aims and throws crates, and animates the button. A buy method puts a crate at the spawn
 * point; OnHold turns the pull into a speed, then an angle, and has the arc drawn; OnRelease
 * throws with those stored values and leaves the cannon empty. Press and release must both arrive,
 * since a release without a press throws nothing.
 */
#include "level/props/cannon.h"

#include <algorithm>

#include "level/drawing/main_character.h"
#include "level/props/projectile_prediction.h"
#include "level/props/thrown_props.h"
#include "platform/fields.h"
#include "platform/template.h"
#include "platform/tween.h"

namespace Vostrel {

void MainCharacterWeaponController::Describe(Fields& f) {
    f("soldierCrate", soldierCrate).Optional();
    f("tankCrate", tankCrate).Optional();
    f("boomerCrate", boomerCrate).Optional();
    f("meleCrate", meleCrate).Optional();
    f("mortarCrate", mortarCrate).Optional();
    f("coolDown", coolDown);
    f("inputVelocityMultiplier", inputVelocityMultiplier);
    f("maxVelocityMagnitude", maxVelocityMagnitude).Above(0);
    f("minVelocityMagnitude", minVelocityMagnitude);
    f("minZAngle", minZAngle);
    f("maxZAngle", maxZAngle);
    f("projectilePrediction", projectilePrediction);
    f("weapon", weapon);
    f("unitSpawnPoint", unitSpawnPoint);
    f("ready", ready);
}

void MainCharacterWeaponController::Expose(Methods& m) {
    using Self = MainCharacterWeaponController;
    m("onBuySoldier", this, &Self::onBuySoldier);
    m("onBuyTank", this, &Self::onBuyTank);
    m("onBuyBoomer", this, &Self::onBuyBoomer);
    m("onBuyMortar", this, &Self::onBuyMortar);
    m("onBuyMele", this, &Self::onBuyMele);
    m("OnPressed", this, &Self::OnPressed);
    m("OnHold", this, &Self::OnHold);
    m("OnRelease", this, &Self::OnRelease);
}

// The crate is made as a child of the spawn point, so it follows the cannon until OnRelease
// detaches it.
void MainCharacterWeaponController::Load(Ref<Template> source) {
    crate = Instantiate(source, unitSpawnPoint)->Get<Crate>();
}

// The minimum is the speed at no pull, not a floor, for a negative pull can bring it down to 0.
// With the defaults, a pull of -0.25 gives -0.5 + 1 = 0.5.
void MainCharacterWeaponController::CaluclateInitialVeclocityMagnitude(Vec2 input) {
    initialVeloctityMagnitude =
        std::clamp(input.y * inputVelocityMultiplier + minVelocityMagnitude, 0.0f, maxVelocityMagnitude);
}

// Needs the speed worked out first. Half of the top speed gives the middle angle, 27.5 degrees
// between 10 and 45. Describe asks for a top speed above 0, which keeps the division valid.
void MainCharacterWeaponController::CalculateZAngle() {
    zAngle = Lerp(minZAngle, maxZAngle, initialVeloctityMagnitude / maxVelocityMagnitude);
}

void MainCharacterWeaponController::OnHold(Vec2 input) {
    if (!crate) return;
    CaluclateInitialVeclocityMagnitude(input);
    CalculateZAngle();
    projectilePrediction->PredictTrajectory(unitSpawnPoint->Position(), *weapon, initialVeloctityMagnitude, zAngle);
}

void MainCharacterWeaponController::OnRelease() {
    if (!crate || !pressed) return;
    crate->Owner().SetParent(nullptr);
    // Takes the speed and angle of the last OnHold through the same function as the preview, so
    // the crate leaves the way the drawn arc does. The spin grows with the speed.
    crate->ThrowCrate(MainCharacterProjectilePrediction::LaunchVelocity(*weapon, initialVeloctityMagnitude, zAngle),
                      -weapon->Right() * initialVeloctityMagnitude);
    projectilePrediction->ClearTrajectory();
    // An empty reference makes further holds and releases do nothing until the next crate is
    // bought.
    crate = nullptr;
    pressed = false;
}

void MainCharacterRotationController::Describe(Fields& f) {
    f("character", character);
    f("angleMultiplier", angleMultiplier);
}

void CannonBumb::Expose(Methods& m) {
    m("OnPressed", this, &CannonBumb::OnPressed);
    m("OnRelease", this, &CannonBumb::OnRelease);
}

void CannonBumb::OnPressed() {
    const auto width = [this] { return Owner().LocalScale().x; };
    // Only the width is tweened; height and depth are read afresh at each step, so changes made to
    // them meanwhile are kept.
    const auto setWidth = [this](float x) {
        const Vec3 scale = Owner().LocalScale();
        Owner().SetLocalScale({x, scale.y, scale.z});
    };
    Tweens::KillAll(this);
    Tweens::To(this, width, setWidth, 0.8f, 0.8f);
}

void CannonBumb::OnRelease() {
    Tweens::KillAll(this);  // after a short press the squeeze would outlast the return
    // Killing the squeeze can leave the width anywhere between 0.8 and 1, and a punch swings about
    // the scale it finds. The second step therefore brings the scale to exactly 1.
    Tweens::Sequence(this)
        .Append(Tweens::PunchScale(Owner(), {0.7f, 0, 0}, 0.3f))
        .Append(Tweens::Scale(Owner(), 1, 0.2f));
}

}  // namespace Vostrel

/*
 * Takes a prop from being held, through its flight, to rest and removal. Throw frees the body, and
 * half a second later the prop counts as thrown; until then it spins, and from then on it is
 * destroyed if it drops too low. A die must lie still before it reports a face, while a crate ends
 * at its first touch of terrain.
 */
#include "level/props/thrown_props.h"

#include "battle/units/unit.h"
#include "battle/units/unit_ref.h"
#include "platform/fields.h"
#include "platform/log.h"
#include "platform/template.h"
#include "platform/time.h"

namespace Vostrel {
namespace {

constexpr float LOST_HEIGHT = -1.5f;
constexpr float SETTLING_SECONDS = 0.5f;
constexpr int FACE_COUNT = 6;

}  // namespace

void ThrownProp::Describe(Fields& f) {
    f("_body", Body);
    f("disapearParticles", disapearParticles).Optional();
    f("autoDestroy", autoDestroy);
    f("upDirection", upDirection);
}

void ThrownProp::Expose(Methods& m) { m("DestroyDice", this, &ThrownProp::DestroyDice); }

void ThrownProp::Throw(Vec3 force, Vec3 torque) {
    Body->SetKinematic(false);
    Body->Owner().SetParent(nullptr);
    Body->AddForce(force, Push::VelocityChange);
    Body->AddTorque(torque, Push::VelocityChange);
    // The delay keeps a die from being tested for rest in the first moments of the throw.
    After(SETTLING_SECONDS, [this] { MarkAsThrow(); });
}

void ThrownProp::SpinOrFall(Vec3 spin) {
    if (!HasBeenThrow) {
        Owner().SetLocalRotation(Owner().LocalRotation() * Euler(spin * Time::Delta()));
    } else if (Owner().Position().y <= LOST_HEIGHT) {
        DestroyDice();
    }
}

void ThrownProp::CheckIfDiceIsStatic() {
    const bool isStill =
        glm::length(Body->Velocity()) < staticTreshold && glm::length(Body->AngularVelocity()) < staticTreshold;
    // Goes on only when stillness changes, so the timer starts once and any movement cancels it. A
    // die still at 0 s, nudged at 0.3 s and still again at 0.4 s is validated at 0.9 s.
    if (std::exchange(willStatic, isStill) == isStill) return;
    StopRoutines("ValidateStatic");
    if (isStill)
        After(
            SETTLING_SECONDS, [this] { ValidateStatic(); }, "ValidateStatic");
}

void ThrownProp::ValidateStatic() {
    willStatic = false;
    // Must be set before CameToRest, because a die reads its face there and ReadDice gives -1
    // while this is false.
    IsStatic = true;
    CameToRest();
    if (autoDestroy) DestroyDice();
}

void ThrownProp::DestroyDice() {
    // Removal can be asked for twice, as by a listener of the rest event and then by autoDestroy;
    // only the first request shows particles and destroys.
    if (std::exchange(isGone, true)) return;
    if (disapearParticles) Instantiate(disapearParticles, Owner().Position(), {});
    Destroy(Owner());
}

void Crate::Describe(Fields& f) {
    ThrownProp::Describe(f);
    f("onStopMoving", onStopMoving);
}

void Crate::CollisionEntered(const Collision& collision) {
    if (IsStatic || collision.other->Owner().tag != "Terrain") return;
    // Set before the event, so that later contacts with terrain don't announce the stop again.
    IsStatic = true;
    Body->SetKinematic(false);
    onStopMoving();
    DestroyDice();
    if (const Ref<SphereCollider> sphere = Get<SphereCollider>()) sphere->SetOn(false);
}

void Dice::Describe(Fields& f) {
    ThrownProp::Describe(f);
    f("FacesContainer", FacesContainer);
    f("onDiceSuccess", onDiceSuccess);
}

void Dice::CreateDice() {
    DiceFaces.clear();
    for (int face = 0; face < FACE_COUNT; ++face) DiceFaces.push_back(FacesContainer->Child(face));
}

void Dice::Frame() {
    SpinOrFall(UP * 80.0f);
    if (HasBeenThrow && !IsStatic) CheckIfDiceIsStatic();
}

int Dice::ReadDice() const {
    for (int face = 0; IsStatic && face < std::ssize(DiceFaces); ++face) {
        // The first child counts as 1. The threshold allows a tilt of about 31 degrees: at 25 the
        // cosine is 0.91 and the face counts, at 40 it is 0.77 and it does not.
        if (glm::dot(DiceFaces[face]->Forward(), upDirection) > readDotTreshold) return face + 1;
    }
    return -1;
}

void Dice::CollisionEntered(const Collision& collision) {
    const Object& other = collision.other->Owner();
    if (other.tag != "Ennemy") return;
    Log::Info("{}", other.name);
    // Whatever carries this tag, spelled exactly so, must also have a UnitRef that leads to its
    // unit.
    other.Get<UnitRef>()->unitRef->Kill();
}

}  // namespace Vostrel

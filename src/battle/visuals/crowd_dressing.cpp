/*
 * Varies how units look and move, mostly by chance. Several components choose once, in Created or
 * Started, and leave the result in place, while the emoji spawner draws again whenever its timer
 * allows. RotateAction leaves nothing to chance and runs when its exposed method is called.
 */
#include "battle/visuals/crowd_dressing.h"

#include <algorithm>

#include "battle/units/unit.h"
#include "platform/animation.h"
#include "platform/fields.h"
#include "platform/random.h"
#include "platform/time.h"

namespace Vostrel {

namespace {

constexpr float EMOJI_PERIOD = 1.5f;
constexpr float EMOJI_LIFE = 1;

// The second test matters when Fraction gives exactly 0, which would otherwise let a chance of 0
// through.
bool Happens(float chance) { return Random().Fraction() <= chance && chance > 0; }

}  // namespace

void Emoji::Describe(Fields& f) {
    f("prefab", prefab);
    f("spawnChance", spawnChance).AtLeast(0).AtMost(1);
}

void EnnemyEmojiSpawner::Describe(Fields& f) { f("emojis", emojis).NotEmpty(); }

void EnnemyEmojiSpawner::Frame() {
    // A live emote also blocks the draw, and nextDrawTime moves on even when the chance then
    // fails.
    if (Time::Now() < nextDrawTime || emote) return;
    nextDrawTime = Time::Now() + EMOJI_PERIOD;
    const Emoji& drawn = Random().Pick(emojis);
    if (Happens(drawn.spawnChance)) Show(drawn);
}

void EnnemyEmojiSpawner::Show(const Emoji& emoji) {
    emote = Instantiate(emoji.prefab, Owner());
    Tweens::LocalMoveAxis(emote, 1, 0.5f, 0.6f);
    Destroy(emote, EMOJI_LIFE);
}

void EnnemyEmojiSpawner::Disabled() { Destroy(emote); }

void ProtestProp::Describe(Fields& f) {
    f("rarity", rarity).AtLeast(0).AtMost(1);
    f("prefab", prefab);
    f("active", active);
}

void ProtestPropSpawner::Describe(Fields& f) { f("protestProps", protestProps); }

void ProtestPropSpawner::Started() {
    // Rarities 0.1 and 0.5 are taken in 10% and 0.9 * 0.5 = 45% of cases, leaving 45% with
    // nothing. Equal rarities keep their template order.
    std::ranges::stable_sort(protestProps, {}, &ProtestProp::rarity);
    for (const ProtestProp& prop : protestProps) {
        if (!Happens(prop.rarity) || !prop.active) continue;
        Instantiate(prop.prefab, Owner());
        return;
    }
}

void ModelRandomizer::Describe(Fields& f) { f("modelPrefabs", modelPrefabs).NotEmpty(); }

void ModelRandomizer::Created() { Instantiate(Random().Pick(modelPrefabs), Get<Unit>()->Body())->name = "Model"; }

void AnimatorTimeRandomizer::Describe(Fields& f) { f("m_Animator", m_Animator); }

void AnimatorTimeRandomizer::Started() { m_Animator->Advance(Random().Fraction()); }

void DefaultSpeedModificator::Describe(Fields& f) {
    f("targetSpeedModificator", targetSpeedModificator);
    f("targetMaxSpeedModificator", targetMaxSpeedModificator);
    f("unit", unit);
}

void DefaultSpeedModificator::Enabled() {
    unit->defaultSpeed *= Random().Range(targetSpeedModificator, targetMaxSpeedModificator);
    unit->SetSpeed(unit->defaultSpeed);
}

void RotateAction::Describe(Fields& f) {
    f("rotation", rotation);
    f("duration", duration).AtLeast(0);
    f("rotateMode", rotateMode);
}

void RotateAction::Expose(Methods& m) { m("Rotate", this, &RotateAction::Rotate); }

void RotateAction::Rotate() {
    const Ref<Object> object = Owner();
    // An older turn would go on writing the rotation, and the starting rotation must be read after
    // it has stopped.
    Tweens::KillAll(object);
    if (rotateMode == Mode::Shortest || rotateMode == Mode::Full) {
        Tweens::LocalRotate(object, {0, 0, rotation}, duration, rotateMode == Mode::Full ? Turn::Full : Turn::Shortest);
        return;
    }
    // The turn is multiplied on the right, in the object's own frame, so the world's axis is first
    // brought into that frame.
    const Vec3 axis = rotateMode == Mode::AddLocal ? FORWARD : Inverse(object->Rotation()) * FORWARD;
    // Tweening the angle rather than the rotation keeps a 360 degree turn, whose end equals its
    // start.
    Tweens::Float(object, 0, rotation, duration, [object, axis, from = object->LocalRotation()](float angle) {
        object->SetLocalRotation(from * AngleAxis(angle, axis));
    });
}

}  // namespace Vostrel

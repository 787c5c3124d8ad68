/*
 * Takes a text object from a pool, places it over a world point and animates it until it goes back
 * to the pool. Without a manager or a pooled object, the request is dropped silently.
 */
#include "screens/effects/floating_text.h"

#include <stdexcept>

#include "kit/pools/game_object_factory.h"
#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/ui.h"

namespace Vostrel {
namespace {

constexpr std::string_view POOL = "FloatingText";

}  // namespace

void FloatingText::Describe(Fields& f) {
    f("popUpDuration", popUpDuration).Above(0);
    f("popUpDistance", popUpDistance);
    f("popUpPunchScale", popUpPunchScale);
}

void FloatingText::SpawnNewText(std::string_view text, Vec3 position) {
    const Ref<FloatingTextManager> manager = FloatingTextManager::Instance();
    if (!manager) return;
    const Ref<Object> object = GameObjectFactory::Instance()->Spawn(POOL, manager->GetSpawnFolder());
    if (!object) return;
    // Must come before Rise, which works out its end point from the current position.
    object->Get<Rect>()->MoveToScreen(manager->GetScreenPosition(position));
    object->GetInChildren<Label>()->text = text;
    object->Get<FloatingText>()->Rise();
}

void FloatingText::Rise() {
    // A reused object may still have tweens; killing them skips their OnComplete, so no old
    // despawn fires.
    Tweens::KillAll(Owner());
    // The punch starts from this scale and swings back to it, so the text grows from nothing and
    // vanishes again.
    Owner().SetLocalScale(0);
    Tweens::PunchScale(Owner(), Vec3(popUpPunchScale), popUpDuration, 1, 1).SetEase(Ease::InCirc);
    Tweens::Move(Owner(), Owner().Position() + UP * popUpDistance, popUpDuration).OnComplete([this] {
        GameObjectFactory::Instance()->Despawn(POOL, Ref<Object>(Owner()));
    });
}

void FloatingTextManager::Describe(Fields& f) { f("spawnFolder", spawnFolder); }

void FloatingTextManager::Created() {
    // A second manager removes its own object and throws before the assignment, so the first stays
    // registered.
    if (instance) {
        DestroyNow(Owner());
        throw std::runtime_error("Cant create two flaoting text manager");
    }
    instance = this;
}

Vec2 FloatingTextManager::GetScreenPosition(Vec3 worldPosition) const {
    return Camera::Main()->WorldToScreen(worldPosition);
}

}  // namespace Vostrel

/*
 * Plays sounds and spawns short-lived effects, skipping the work when the name or template is
 * empty so that callers need no checks.
 */
#include "battle/visuals/cues.h"

#include "kit/pools/game_object_factory.h"
#include "platform/audio.h"

namespace Vostrel::Cues {

void Sound(std::string_view group) {
    if (!group.empty()) SoundGroups::Play(group);
}

Ref<Object> Pooled(std::string_view tag, Vec3 position, Quat rotation, float seconds) {
    const Ref<GameObjectFactory> factory = GameObjectFactory::Instance();
    // Without a factory the result is an empty reference as well.
    return factory && !tag.empty() ? factory->Spawn(tag, position, rotation, seconds) : Ref<Object>();
}

void Show(Ref<Template> effect, Vec3 position, Quat rotation, float seconds) {
    if (effect) Destroy(Instantiate(effect, position, rotation), seconds);
}

}  // namespace Vostrel::Cues

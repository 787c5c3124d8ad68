#pragma once

#include <vector>

#include "kit/namespaces.h"
#include "platform/template.h"

namespace platform {
class ModelAnimation;
}

namespace Vostrel {

class Unit;

struct Emoji {
    void Describe(Fields& f);

    Ref<Template> prefab;
    float spawnChance = 0;  // once it has been drawn
};

/// Draws an emoji every second and a half, and perhaps lets it rise above its object.
class EnnemyEmojiSpawner : public Component {
    void Describe(Fields& f) override;
    void Frame() override;
    void Disabled() override;
    void Show(const Emoji& emoji);

    std::vector<Emoji> emojis;
    float nextDrawTime = 0;
    Ref<Object> emote;
};

struct ProtestProp {
    void Describe(Fields& f);

    float rarity = 0;  // the chance of being taken when its turn comes
    Ref<Template> prefab;
    bool active = true;
};

/// Gives its object at most one prop, for good. The rarest is tried first.
class ProtestPropSpawner : public Component {
    void Describe(Fields& f) override;
    void Started() override;

    std::vector<ProtestProp> protestProps;
};

/// Gives the unit on its object one of several models, for good. It must come before the unit in the template.
class ModelRandomizer : public Component {
    void Describe(Fields& f) override;
    void Created() override;

    std::vector<Ref<Template>> modelPrefabs;
};

/// Keeps neighbours out of step.
class AnimatorTimeRandomizer : public Component {
    void Describe(Fields& f) override;
    void Started() override;

    Ref<ModelAnimation> m_Animator;
};

/// Scales the unit's speed by a random factor whenever it is enabled. A spawn undoes that for a unit with an agent.
class DefaultSpeedModificator : public Component {
    void Describe(Fields& f) override;
    void Enabled() override;

    float targetSpeedModificator = 0;
    float targetMaxSpeedModificator = 0;
    Ref<Unit> unit;
};

/// Spins its object about z.
class RotateAction : public Component {
public:
    /// To an angle by the short or the full way, or by an angle about the object's own or the world's axis.
    enum class Mode { Shortest, Full, AddLocal, AddWorld };

    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    void Rotate();

private:
    float rotation = 360;
    float duration = 0.2f;
    Mode rotateMode = Mode::AddLocal;
};

class BlankComponent : public Component {};

}  // namespace Vostrel

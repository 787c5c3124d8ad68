#pragma once

#include "kit/core/singleton.h"

namespace platform {
class Collider;
}

namespace TRAMELGameKit {

class FXManager : public Singleton<FXManager> {
public:
    void Expose(Methods& m) override;

    /// Plays the object's particle effect from its start; when it has none, those of its children.
    void PlayFX(Ref<Object> fx);
};

/// Names an effect to be made here.
class FXSpawner : public Component {
public:
    void Describe(Fields& f) override;

    bool spawnFromPool = true;
    std::string tag;
    Ref<Object> fxInstance;
};

/// Names the effect that goes with its object's collider.
class PlayFXOnCollision : public Component {
public:
    void Describe(Fields& f) override;

    std::string fxName;
    Ref<Collider> col;

private:
    void Created() override;
};

}  // namespace TRAMELGameKit

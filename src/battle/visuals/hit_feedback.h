#pragma once

#include "kit/namespaces.h"
#include "platform/tween.h"

namespace platform {
class ModelRenderer;
}

namespace Vostrel {

class Unit;

/// Flashes the model on its object. Like the next two, its template binds it to the unit's `onTakeDamage`.
class DamageVisual : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    void OnTakeDamage();

private:
    void Created() override;
    void Disabled() override;
    void ShowAmount(float amount);

    Color damageColor;
    bool killOlder = true;  // a hit restarts a running flash, rather than being ignored
    float flashTime = 0.8f;
    Ref<ModelRenderer> meshRenderer;
    Tween colorTween;
};

/// Jolts an object, unless it is still shaking.
class Shake : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    void OnShake();
    /// Puts the object back where it was.
    void Stop();
    bool IsShaking() const { return shakeTween.IsActive(); }

private:
    Ref<Object> Shaken() const { return overwriteShakeTrasform ? shakeTransform : Owner(); }

    Vec3 punchForce{0, 0, 0.2f};
    int vibrato = 15;
    float elasticity = 20;
    float shakingTime = 0.5f;
    bool overwriteShakeTrasform = false;  // shake `shakeTransform` instead of this object
    Ref<Object> shakeTransform;
    Tween shakeTween;
    Vec3 restPosition;
};

/// Makes an enemy stumble when it is hit. It recovers only the speed that it had at that moment, so a hail of hits
/// wears it down toward `speedOnTakeDamage`.
class EnnemyBehaviour : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    void OnTakeDamage();

private:
    float speedOnTakeDamage = 0;
};

/// Shows a pooled effect where a unit falls.
class UnitDieParticleAdd : public Component {
public:
    void Describe(Fields& f) override;
    void PlayParticle();

private:
    void Loaded() override;
    void Enabled() override;
    void Disabled() override;

    Ref<Unit> targetUnit;  // the one on this object, unless the template names another
    std::string particleToSpawn;
};

}  // namespace Vostrel

#pragma once

#include "kit/namespaces.h"

namespace platform {
class Template;
}

namespace Vostrel {

class Crate;
class MainCharacter;
class MainCharacterProjectilePrediction;

/// A cannon for crates of units: buy one to load it, press, pull to aim, and let go.
class MainCharacterWeaponController : public Component {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;

    void onBuySoldier() { Load(soldierCrate); }
    void onBuyTank() { Load(tankCrate); }
    void onBuyBoomer() { Load(boomerCrate); }
    void onBuyMortar() { Load(mortarCrate); }
    void onBuyMele() { Load(meleCrate); }

    void OnPressed() { pressed = true; }
    /// The greater `input.y`, the faster and higher the throw.
    void OnHold(Vec2 input);
    void OnRelease();
    void CaluclateInitialVeclocityMagnitude(Vec2 input);
    void CalculateZAngle();

    Ref<Crate> crate;

private:
    void Load(Ref<Template> source);

    Ref<Template> soldierCrate, tankCrate, boomerCrate, meleCrate, mortarCrate;
    float coolDown = 0.2f;
    float inputVelocityMultiplier = 2;
    float maxVelocityMagnitude = 1;
    float minVelocityMagnitude = 1;
    float minZAngle = 10;
    float maxZAngle = 45;
    Ref<MainCharacterProjectilePrediction> projectilePrediction;
    Ref<Object> weapon;
    Ref<Object> unitSpawnPoint;
    bool ready = true;

    bool pressed = false;
    float initialVeloctityMagnitude = 0;
    float zAngle = 0;
};

class MainCharacterRotationController : public Component {
public:
    void Describe(Fields& f) override;

    Ref<MainCharacter> character;
    float angleMultiplier = 0;
    float Angle = 0;
};

/// Squeezes the cannon's button while it is held, and lets it spring back.
class CannonBumb : public Component {
public:
    void Expose(Methods& m) override;

    void OnPressed();
    void OnRelease();
};

}  // namespace Vostrel

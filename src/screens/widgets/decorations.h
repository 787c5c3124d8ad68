#pragma once

#include "platform/asset.h"
#include "screens/declarations.h"

namespace Vostrel {

/// Names the gem icon that the score sequence punches.
class UIGem : public Component {
public:
    void Describe(Fields& f) override;
    Ref<Object> GemTransform() const { return gemTransform; }

private:
    Ref<Object> gemTransform;
};

/// Hops for ever.
class UIJumpEffect : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Started() override;

    float bumpAmplitude = 0;
    float bumpSpeed = 0;  // seconds a hop
};

/// Names the crossed-out price of an offer.
class PriceTextMultiplier : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Label> txtFakePrice;
};

class UILevelUpProxy : public Component {};
class BumpSometimes : public Component {};

class CursorSettings : public Asset {
public:
    void Describe(Fields& f) override;

    Ref<Sprite> cursorHover, cursorDown;
};

}  // namespace Vostrel

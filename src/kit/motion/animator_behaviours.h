#pragma once

#include "kit/namespaces.h"
#include "platform/animation.h"

namespace Vostrel {

/// Puts its object's animator up to a second ahead, so that copies of one figure don't move in step.
class AnimatorRandomStart : public Component {
private:
    void Started() override;
};

class EnableRootMotionForCurrentState : public StateBehaviour {
public:
    void StateEntered(Animator& animator) override { animator.rootMotion = true; }
    void StateLeft(Animator& animator) override { animator.rootMotion = false; }
};

/// Draws a whole number below `animCount` for a parameter, to choose among variants of a clip.
class RandomIndexOnEnter : public StateBehaviour {
public:
    void Describe(Fields& f) override;

protected:
    int DrawIndex() const;

    int animCount = 6;
    std::string paramName = "CustomIdleType";
};

class SetRandomFloatIndexOnEnterStateMachine : public RandomIndexOnEnter {
public:
    void StateEntered(Animator& animator) override { animator.SetFloat(paramName, static_cast<float>(DrawIndex())); }
};

class SetRandomIntIndexOnEnterStateMachine : public RandomIndexOnEnter {
public:
    void StateEntered(Animator& animator) override { animator.SetInteger(paramName, DrawIndex()); }
};

class SetRandomStartFrameOnEnter : public StateBehaviour {
public:
    void Describe(Fields& f) override;
    void StateEntered(Animator& animator) override;

private:
    bool onlyFirstTime = true;
    bool alreadyDid = false;
};

}  // namespace Vostrel

/*
 * Adds the animation components to the type registry it is given.
 */
#include "engine/engine_types.h"
#include "platform/animation.h"
#include "platform/types.h"

void engine::RegisterAnimationTypes(platform::Types& types) {
    using namespace platform;
    types.Add<ClipPlayer, Animator, AnimationGraph, PartFollower>();
}

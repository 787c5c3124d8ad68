/*
 * Varies animations at random, so that figures sharing an animator setup don't look alike: by a
 * shifted start, or by an index that selects a clip variant.
 */
#include "kit/motion/animator_behaviours.h"

#include "platform/fields.h"
#include "platform/random.h"

namespace Vostrel {

void AnimatorRandomStart::Started() { Get<Animator>()->Advance(Random().Fraction()); }

void RandomIndexOnEnter::Describe(Fields& f) {
    StateBehaviour::Describe(f);
    f("animCount", animCount).AtLeast(1);
    f("paramName", paramName).NotEmpty();
}

// The upper bound is left out: an animCount of 6 draws from 0 to 5.
int RandomIndexOnEnter::DrawIndex() const { return Random().Range(0, animCount); }

void SetRandomStartFrameOnEnter::Describe(Fields& f) {
    StateBehaviour::Describe(f);
    f("onlyFirstTime", onlyFirstTime);
}

void SetRandomStartFrameOnEnter::StateEntered(Animator& animator) {
    // With onlyFirstTime set, later entries into the state play from their normal start.
    if (onlyFirstTime && alreadyDid) return;
    alreadyDid = true;
    animator.Play(animator.CurrentState(), Random().Fraction());
}

}  // namespace Vostrel

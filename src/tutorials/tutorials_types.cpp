/*
 * Adds the tutorials' component classes to the platform's type registry: screens and level
 * lessons, hints, feature lessons, phase lessons, and the HUD's panel and hands. `TutorialBase` is
 * not listed, as its pure virtual methods make it abstract.
 */
#include "tutorials/tutorials_types.h"

#include "tutorials/features/feature_tutorials.h"
#include "tutorials/levels/force_retry_tutorial.h"
#include "tutorials/levels/level_tutorials.h"
#include "tutorials/phases/phase_tutorials.h"
#include "tutorials/phases/ui_tutorial.h"
#include "tutorials/steps/tutorial_hints.h"
#include "tutorials/steps/tutorial_screen.h"

namespace Vostrel {

void RegisterTutorialsTypes(platform::Types& types) {
    types.Add<TutorialScreen, ForceRetryTutorial, Tutorial_Level1, Tutorial_Level4>();
    types.Add<ControlHint, StrokeHint>();
    types.Add<TutorialUpgrade, NukeTutorial, RV_SWAT_Tutorial>();
    types.Add<Tutorial, Tutorial1, Tutorial2, Tutorial3, TutorialTimeScaleTrigger>();
    types.Add<UITutorial, UIDrawTutorial, UIDrawHand, UITutoHand>();
}

}  // namespace Vostrel

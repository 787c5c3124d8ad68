#include "kit/kit_types.h"

#include "kit/color_skins/skin_manager.h"
#include "kit/flow/level_generator.h"
#include "kit/flow/loader.h"
#include "kit/haptics/haptic_manager.h"
#include "kit/motion/animator_behaviours.h"
#include "kit/motion/looping_tweens.h"
#include "kit/motion/movers.h"
#include "kit/motion/tween_position_pulse.h"
#include "kit/sound/sound_agent.h"
#include "kit/sound/sound_players.h"
#include "kit/sound/sound_system.h"
#include "kit/tap_games/tap_fast_sequence.h"
#include "kit/tap_games/timed_tap_sequence.h"

namespace Vostrel {

void RegisterKitTypes(platform::Types& types) {
    types.Add<HapticManager, SoundAgent, AmbiantSound, SoundSystem, UISoundManager, SoundManager, AudioClipList,
              PlaySound, SoundCue>();
    types.Add<SelfDestruct, PositionToMatVector, TweenAxisMoveLimit, Pelloquin::Rotate, TweenPulse, TweenAxisMove,
              TweenPosition, TweenRotation, TweenPositionPulse>();
    types.Add<AnimatorRandomStart, EnableRootMotionForCurrentState, SetRandomFloatIndexOnEnterStateMachine,
              SetRandomIntIndexOnEnterStateMachine, SetRandomStartFrameOnEnter>();
    types.Add<TapFastSequence, TapFastSequenceUI, TimedTapSequence, TimedTapSequenceUI>();
    types.Add<SkinManager, SkinModules, SkinItemColor, SkinItemCustomParam, SkinItemCustomHDRParam, SkinItemLightColor,
              SkinItemReplaceMaterial, SkinItemReplaceTexture>();
    types.Add<Loader, LevelGenerator>();
}

}  // namespace Vostrel

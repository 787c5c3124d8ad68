/*
 * Hands the kit's component and behaviour types to the platform's type registry, in one function
 * made of nothing but registrations. The types come from several namespaces. Those in
 * TRAMELGameKit need no qualification here, because Vostrel has a using directive for that
 * namespace. A type added to a list also needs its header among the includes above.
 */
#include "kit/kit_types.h"

#include "kit/character/character_body.h"
#include "kit/character/character_death.h"
#include "kit/character/finish_line.h"
#include "kit/color_skins/skin_manager.h"
#include "kit/core/app_options.h"
#include "kit/core/fps_counter.h"
#include "kit/flow/game_behaviour.h"
#include "kit/flow/level_generator.h"
#include "kit/flow/loader.h"
#include "kit/flow/sequence.h"
#include "kit/followers/followers.h"
#include "kit/haptics/haptic_manager.h"
#include "kit/input/horizontal_input.h"
#include "kit/motion/animator_behaviours.h"
#include "kit/motion/looping_tweens.h"
#include "kit/motion/movers.h"
#include "kit/motion/tween_position_pulse.h"
#include "kit/pools/game_object_factory.h"
#include "kit/pools/play_on_enable.h"
#include "kit/pools/pool_manager.h"
#include "kit/scene/camera_helpers.h"
#include "kit/scene/fx_manager.h"
#include "kit/scene/path.h"
#include "kit/scene/scene_helpers.h"
#include "kit/sound/sound_agent.h"
#include "kit/sound/sound_players.h"
#include "kit/sound/sound_system.h"
#include "kit/tables/csv_reader.h"
#include "kit/tap_games/tap_fast_sequence.h"
#include "kit/tap_games/timed_tap_sequence.h"
#include "kit/timers/time_manager.h"
#include "kit/triggers/contact_relays.h"
#include "kit/tweeners/tweeners.h"
#include "kit/ui/ui_button.h"
#include "kit/ui/ui_sounds.h"

namespace Vostrel {

void RegisterKitTypes(platform::Types& types) {
    types.Add<DontDestroy, SleepTimeOut, TargetFrameRate, ProfilerHelper, FPSCounter>();
    // GameObjectFactory is listed but Pool is not, since the factory constructs its pools itself
    // from poolDatas.
    types.Add<GameObjectFactory, PlayOnEnable, PoolManager, TimeManager, CSVReader>();
    types.Add<PositionTweener, RotationTweener, ScaleTweener, GridSpacingTweener, ColorTweener, LightTweener,
              LineTweener, CameraSizeTweener>();
    // AndroidTaptics has only static members and so no instance to register; HapticManager is the
    // haptics type that lives on an object.
    types.Add<HapticManager, SoundAgent, AmbiantSound, SoundSystem, UISoundManager, SoundManager, AudioClipList,
              PlaySound, SoundCue>();
    // Rotate keeps its qualifier because Pelloquin is outside the namespaces that the kit opens to
    // each other.
    types.Add<SelfDestruct, PositionToMatVector, TweenAxisMoveLimit, Pelloquin::Rotate, TweenPulse, TweenAxisMove,
              TweenPosition, TweenRotation, TweenPositionPulse>();
    // The base RandomIndexOnEnter stays out of the list; the two classes derived from it, one
    // setting a float and one an integer, are the ones to use.
    types.Add<AnimatorRandomStart, EnableRootMotionForCurrentState, SetRandomFloatIndexOnEnterStateMachine,
              SetRandomIntIndexOnEnterStateMachine, SetRandomStartFrameOnEnter>();
    types.Add<TapFastSequence, TapFastSequenceUI, TimedTapSequence, TimedTapSequenceUI>();
    types.Add<SkinManager, SkinModules, SkinItemColor, SkinItemCustomParam, SkinItemCustomHDRParam, SkinItemLightColor,
              SkinItemReplaceMaterial, SkinItemReplaceTexture>();
    types.Add<Sequence, SequenceStart, Loader, LevelGenerator>();
    types.Add<UIButton, ScrollUIButton, UIButton_Sound, UIToggle_Sound, UI_Sound>();
    types.Add<GameBehaviour, DustMote, GameManagerBase, UIManagerBase, LevelManagerBase>();
    types.Add<FXManager, FXSpawner, PlayFXOnCollision, EnableRandomChild, Comments, Gizmos_ShowInSceneView, PathNode>();
    // The one type here that is registered under a name spelled out by hand; the others leave the
    // name to Add.
    types.AddAs<TRAMELGameKit::Path>("TRAMELGameKit.Path");
    types.Add<AddUICameraInStack, CameraSettings, SOCameraSettings, CameraDepthMode>();
    // Both swipe readers are registered although they share one singleton slot, so a scene can
    // choose either. Their common part, SwipeValue, is not a component and is not listed.
    types.Add<Input_DeltaSwipeX, Input_DeltaSwipeX_old, Input_HorizontalStick>();
    types.Add<Trigger, SphereTrigger, CollisionCheck, CollisionTrigger>();
    // Follower is missing on purpose: its Follow is pure virtual, so no object of that class can
    // be made.
    types.Add<FollowTarget, FollowTargetRotation, FollowCameraRotation, RotateOverTime>();
    types.Add<CharacterBase, Character, CharacterBody, CharacterModel, CharacterDeath, CharacterEndSequenceBase,
              AssignRandomColorAtStart, DisableRootMotionOnEnter, FinishLine, FinishLineTrigger>();
}

}  // namespace Vostrel

/*
 * Enters the level's assets and components in the type table that the caller passes in, in one
 * function that keeps nothing of its own. The headers above bring in the definitions of the types
 * it names.
 */
#include "level/level_types.h"

#include "level/drawing/draw_controller.h"
#include "level/drawing/main_character.h"
#include "level/drawing/main_character_input.h"
#include "level/drawing/unit_selector.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_manager.h"
#include "level/flow/level_triggers.h"
#include "level/flow/loaders.h"
#include "level/flow/so_economy.h"
#include "level/pacing/end_score_sequence.h"
#include "level/placement/placement_helpers.h"
#include "level/props/cannon.h"
#include "level/props/projectile_prediction.h"
#include "level/props/thrown_props.h"
#include "level/town/level_handler.h"
#include "level/town/nav_mesh_manager.h"
#include "level/town/patterns.h"
#include "level/town/town_generator.h"
#include "level/town/town_profil.h"
#include "level/waves/riot_sound.h"
#include "level/waves/spawn_settings.h"
#include "level/waves/spawn_signs.h"
#include "level/waves/spawner.h"

namespace Vostrel {

// The using-directive stays inside the function, so types such as Procedural::TownProfilSO and
// Procedural::GroundPattern go without their prefix here alone. Names from Spawner keep theirs.
void RegisterLevelTypes(Types& types) {
    using namespace Procedural;

    types.Add<GameManager, LevelManager, SO_Economy, LoadGame, LoaderV2>();
    types.Add<EnnemyFinnishScript, FailTrigger, UIRetryButton, EnvironementUASettings>();
    types.Add<Spawner::SpawnGeneratorSettings, Spawner::SpawnDataSO, Spawner::UnitSpawnerProfilSO, Spawner::Spawner>();
    types.Add<EnemySpawner_SpawnPoint, EnemySpawner_SettingsSO, RiotSound>();
    types.Add<Spawner::SpawnSign, Spawner::SpawnSignManager, SpawnSignFlickering>();
    // The other entries pass only the type; this one also passes the name to register under, as a
    // plain string that a rename of the class would not change.
    types.AddAs<Spawner::SpawnSignUI>("Spawner.SpawnSignUI");
    types.Add<TownGenerator, LevelHandler, NavMeshManager, Path, PathDir>();
    types.Add<TownProfilSO, PrefabList, PatternSelector, GroundPattern, ObstaclePattern, ProceduralSpawner>();
    types.Add<MainCharacter, MainCharacterInput, UnitSelector, DrawController>();
    types.Add<EndScoreSequence>();
    // Crate and Dice are listed but not their base ThrownProp, which has a pure virtual method and
    // so can't be created on its own.
    types.Add<MainCharacterWeaponController, MainCharacterProjectilePrediction, MainCharacterRotationController,
              CannonBumb, Crate, Dice>();
    types.Add<MapGenerator, UnitSpawner, TankSpawner, CursorHelper>();
}

}  // namespace Vostrel

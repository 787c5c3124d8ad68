/*
 * Builds, steps and ends one run of the game. The constructor clears what an earlier run left,
 * seeds the random numbers and registers types, the engine's before the game's. `Step` then takes
 * scene and systems through a fixed order of phases, while work handed to `AtFrameEnd` waits for
 * the outermost `FrameScope` to close. The destructor takes the scene down first, and runs the
 * clean-ups last.
 */
#include "engine/world.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/clock.h"
#include "engine/engine_types.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_loader.h"
#include "engine/system.h"
#include "engine/tween/tween_state.h"
#include "platform/frame_end.h"
#include "platform/random.h"

namespace {

std::vector<void (*)()> cleanUps;

struct FrameEnd {
    int depth = 0;
    std::vector<void (*)()> work;  // in the order asked
};

}  // namespace

void platform::detail::AtRunEnd(void (*cleanUp)()) { cleanUps.push_back(cleanUp); }

// Outside a frame the work runs at once. Within one it is queued once, however often it is asked
// for, at the place of its first request.
void platform::AtFrameEnd(void (*work)()) {
    if (!IsFrameUnderway()) return engine::Guard({}, work);
    std::vector<void (*)()>& asked = RunState<FrameEnd>().work;
    if (std::ranges::find(asked, work) == asked.end()) asked.push_back(work);
}

bool platform::IsFrameUnderway() { return RunState<FrameEnd>().depth > 0; }

platform::FrameScope::FrameScope() { ++RunState<FrameEnd>().depth; }

platform::FrameScope::~FrameScope() {
    FrameEnd& frame = RunState<FrameEnd>();
    if (--frame.depth > 0) return;
    // The list is emptied before it is walked, so work that opens a frame of its own fills a fresh
    // one.
    for (void (*work)() : std::exchange(frame.work, {})) engine::Guard({}, work);
}

namespace engine {

namespace {

// Last registered, first called. Each entry is taken off before its call, so a clean-up may
// register another, which then runs next.
void DestroyRunStates() {
    while (!cleanUps.empty()) {
        const auto cleanUp = cleanUps.back();
        cleanUps.pop_back();
        cleanUp();
    }
}

void RegisterEngineTypes(Types& types) {
    RegisterAssetTypes(types);
    RegisterPhysicsTypes(types);
    RegisterNavigationTypes(types);
    RegisterRenderTypes(types);
    RegisterAnimationTypes(types);
    RegisterUiTypes(types);
    RegisterAudioTypes(types);
    RegisterServiceTypes(types);
}

void StepSystems(std::initializer_list<Phase> phases) {
    for (const Phase phase : phases) System::StepAll(phase);
}

}  // namespace

World::World(WorldSettings settings) {
    DestroyRunStates();
    Random().Seed(settings.seed);
    RegisterEngineTypes(RunState<Types>());
    if (settings.registerTypes) settings.registerTypes(RunState<Types>());
    RunState<WorldSettings>() = std::move(settings);
}

World::~World() {
    TheScene().DestroyEverything();
    DropAllRoutines();
    DropAllTweens();
    TheAssets().Clear();
    DestroyRunStates();
}

void World::Step(double realSeconds) {
    const FrameScope frame;
    SceneGraph& scene = TheScene();
    TheClock().Advance(realSeconds);
    StepSystems({Phase::Input, Phase::Pointer});
    // Runs no times, once or several times in a frame, as the clock grants fixed steps.
    while (TheClock().TakeFixedStep()) {
        scene.Run(SceneGraph::Step::Physics);
        StepSystems({Phase::Physics});
    }
    scene.RunStarts();
    scene.Run(SceneGraph::Step::Frame);
    StepRoutines();
    StepTweens();
    StepSystems({Phase::Services, Phase::Navigation, Phase::Animation, Phase::Particles});
    scene.Run(SceneGraph::Step::AfterFrame);
    scene.FinishDestruction();
    StepSceneChanges();
    StepSystems({Phase::Cameras, Phase::Layout, Phase::Visibility, Phase::Audio});
}

void World::SetPaused(bool paused) {
    const FrameScope frame;
    TheScene().AnnouncePause(paused);
}

void World::SetFocused(bool focused) {
    const FrameScope frame;
    TheScene().AnnounceFocus(focused);
}

const WorldSettings& Settings() { return RunState<WorldSettings>(); }

// /opt/game/bin/run gives /opt/game/share/ombrevale. If the link cannot be read, the result is
// relative to the working folder.
std::filesystem::path ShareFolder() {
    std::error_code unknown;
    return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path().parent_path() / "share/ombrevale";
}

std::filesystem::path UserDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset.
    if (data && *data) return std::filesystem::path(data) / "ombrevale";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/ombrevale";
}

}  // namespace engine

/*
 * Queues loads and unloads when game code asks for them and carries them out later, in
 * StepSceneChanges, so the objects that asked are not retired in the middle of their own call.
 * Inside, a scene is a number; the functions in platform::Scenes translate names to numbers
 * through the table in LoadedScenes. Opening a scene builds its tree dormant, unloads the others
 * if the mode is Single, and only then brings the new roots to life. Start steps run once, after
 * the whole batch of changes.
 */
#include "engine/scene/scene_loader.h"

#include <algorithm>
#include <map>

#include "engine/assets/asset_store.h"
#include "engine/assets/builtin_assets.h"
#include "engine/assets/object_builder.h"
#include "engine/clock.h"
#include "engine/scene/scene_graph.h"
#include "engine/system.h"
#include "platform/log.h"
#include "platform/scenes.h"

namespace engine {

namespace {

constexpr int ASYNC_FRAMES = 3;
constexpr float PROGRESS_BEFORE_ACTIVATION = 0.9f;

// A request waiting for its turn. The operation is shared with the caller, who reads progress from
// it and can hold the change back with allowActivation.
struct Change {
    std::shared_ptr<SceneOperation> operation;
    int framesLeft;
    Action carryOut;
};

// Numbers are counted up before use and not handed out again, so the first scene opened is 2.
// Number 1 is the active scene while no named one is loaded.
struct LoadedScenes {
    std::map<int, std::string> names;
    int lastNumber = SceneGraph::FIRST_SCENE;
    std::vector<Change> changes;
};

LoadedScenes& Loaded() { return RunState<LoadedScenes>(); }

std::string PathOf(std::string_view name) { return "scenes/" + std::string(name); }

const std::vector<std::string>& ListedScenes() { return Assets::Load<SceneList>("data/scene_list")->scenes; }

int NumberOf(std::string_view name) {
    for (const auto& [number, loadedName] : Loaded().names) {
        if (loadedName == name) return number;
    }
    return SceneGraph::NO_SCENE;
}

// The roots are gathered first because Retire takes them out of the very list being walked. If the
// active scene goes, the lowest remaining number takes over: with 2 and 3 loaded and 2 active,
// unloading 2 makes 3 active.
void UnloadWhere(const std::function<bool(int scene)>& unwanted) {
    std::vector<Object*> roots;
    for (const auto& root : TheScene().Roots()) {
        if (unwanted(SceneGraph::SceneOf(*root))) roots.push_back(root.get());
    }
    TheScene().Retire(roots);
    TheScene().FinishDestruction();
    auto& names = Loaded().names;
    std::erase_if(names, [&](const auto& scene) { return unwanted(scene.first); });
    if (unwanted(TheScene().activeScene)) {
        TheScene().activeScene = names.empty() ? SceneGraph::FIRST_SCENE : names.begin()->first;
    }
}

/// A scene with faults still opens, so that one bad label does not take the game down.
void Open(const std::string& name, LoadMode mode) {
    if (mode == LoadMode::Additive && Scenes::IsLoaded(name)) return;  // asked for twice in one frame
    Reading reading{PathOf(name) + ".json"};
    // Built before anything is unloaded, so an exception here leaves the old scenes in place.
    const std::unique_ptr<Object> holder = BuildScene(TheAssets().Tree(PathOf(name)), reading);
    for (const std::string& problem : reading.problems) Log::Error("{}", problem);
    const int number = ++Loaded().lastNumber;
    if (mode == LoadMode::Single) {
        // Must come before the new scene is listed and inserted, as it takes every scene except
        // the objects kept across loads. It also resets activeScene, so the new number is set
        // after it.
        UnloadWhere([](int scene) { return scene != SceneGraph::EVERY_SCENE; });
        TheScene().activeScene = number;
        TheClock().sceneStart = TheClock().now;
    }
    // Listed before the roots come to life, so their first steps already find the scene by its
    // name.
    Loaded().names[number] = name;
    TheScene().InsertScene(*holder, number);
}

std::shared_ptr<SceneOperation> Request(int frames, Action carryOut) {
    auto operation = std::make_shared<SceneOperation>();
    Loaded().changes.push_back({operation, frames, std::move(carryOut)});
    return operation;
}

// Hands back an operation that is already done, so a caller that waits for isDone does not wait
// forever.
std::shared_ptr<SceneOperation> Refused(std::string_view name, std::string_view why) {
    Log::Error("the scene \"{}\" {}", name, why);
    return std::make_shared<SceneOperation>(SceneOperation{.progress = 1, .isDone = true});
}

std::shared_ptr<SceneOperation> RequestLoad(std::string_view name, LoadMode mode, int frames) {
    if (!Scenes::Exists(name)) return Refused(name, "does not exist");
    // The name is copied, since the view may be gone by the time the change is carried out.
    return Request(frames, [name = std::string(name), mode] { Open(name, mode); });
}

}  // namespace

void StepSceneChanges() {
    bool changed = false;
    // The list is taken out whole: requests made by code that runs in this loop land in the new
    // list and wait for the next step, and the loop's own list does not change under it.
    for (Change& change : std::exchange(Loaded().changes, {})) {
        SceneOperation& operation = *change.operation;
        change.framesLeft = std::max(change.framesLeft - 1, 0);
        // A load over 3 frames shows 0.3, 0.45 and 0.9, and is carried out in the same step as the
        // last. While allowActivation is off, it stays at 0.9 and is queued again each step.
        operation.progress = PROGRESS_BEFORE_ACTIVATION / static_cast<float>(1 + change.framesLeft);
        if (change.framesLeft > 0 || !operation.allowActivation) {
            Loaded().changes.push_back(std::move(change));
            continue;
        }
        Guard({}, change.carryOut);
        operation.progress = 1;
        operation.isDone = changed = true;
        // Progress and isDone are set first, so the handlers see a finished operation.
        Guard({}, operation.completed);
    }
    // A scene is never drawn before its start steps have put it in order.
    if (changed) TheScene().RunStarts();
}

}  // namespace engine

namespace platform::Scenes {

using namespace engine;

void Load(std::string_view name, LoadMode mode) { RequestLoad(name, mode, 1); }

std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode) {
    return RequestLoad(name, mode, ASYNC_FRAMES);
}

std::shared_ptr<SceneOperation> Unload(std::string_view name) {
    if (!IsLoaded(name)) return Refused(name, "is not loaded");
    // The number is fixed at the request. If a load replaces the scene by a new one of the same
    // name before this runs, the new one has another number and stays.
    return Request(1, [number = NumberOf(name)] { UnloadWhere([number](int scene) { return scene == number; }); });
}

std::string NameAt(int index) { return index >= 0 && index < ListedCount() ? ListedScenes()[index] : ""; }

int IndexOf(std::string_view name) {
    const auto found = std::ranges::find(ListedScenes(), name);
    return found == ListedScenes().end() ? -1 : static_cast<int>(found - ListedScenes().begin());
}

int ListedCount() { return static_cast<int>(ListedScenes().size()); }

// Looks for the scene's asset, not in the scene list, so an unlisted scene can be loaded too.
bool Exists(std::string_view name) { return Assets::Exists(PathOf(name)); }

bool IsLoaded(std::string_view name) { return NumberOf(name) != SceneGraph::NO_SCENE; }

std::string ActiveName() {
    const auto found = Loaded().names.find(TheScene().activeScene);
    return found == Loaded().names.end() ? "" : found->second;
}

void SetActive(std::string_view name) {
    if (IsLoaded(name)) TheScene().activeScene = NumberOf(name);
}

// A scene number counts only on a root, because SceneOf climbs to the topmost parent. The object
// must therefore leave its parent first.
void KeepAcrossLoads(Object& object) {
    object.SetParent({});
    SceneGraph::SetScene(object, SceneGraph::EVERY_SCENE);
}

std::vector<Ref<Object>> Roots(std::string_view name) {
    std::vector<Ref<Object>> roots;
    for (const auto& root : TheScene().Roots()) {
        if (name.empty() || SceneGraph::SceneOf(*root) == NumberOf(name)) roots.emplace_back(*root);
    }
    return roots;
}

// For "Menu/Panel/Ok" the root is "Menu" and the rest is looked up from it as "./Panel/Ok"; a path
// without a slash becomes ".". Several roots can share a name, so a failed search goes on to the
// next.
Ref<Object> FindObject(std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    for (const auto& root : TheScene().Roots()) {
        if (root->name != first) continue;
        if (const Ref<Object> found = root->Find('.' + std::string(path.substr(first.size())))) return found;
    }
    return {};
}

}  // namespace platform::Scenes

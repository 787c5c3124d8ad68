#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"

namespace platform {

enum class LoadMode { Single, Additive };

/// A load or unload under way.
struct SceneOperation {
    float progress = 0;  // stays at 0.9 while activation is not allowed
    bool isDone = false;
    bool allowActivation = true;
    Event<> completed;
};

/// The scene "Game" is the file scenes/Game.json; data/scene_list.json numbers the scenes.
/// Scenes come and go at the end of a frame. One that does not exist is logged, and its operation is done at once.
namespace Scenes {

void Load(std::string_view name, LoadMode mode = LoadMode::Single);
/// Takes a few frames, so that a loading screen can be seen.
std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneOperation> Unload(std::string_view name);

/// Empty for an index that is not listed.
std::string NameAt(int index);
/// -1 for a scene that is not listed.
int IndexOf(std::string_view name);
int ListedCount();
bool Exists(std::string_view name);
bool IsLoaded(std::string_view name);

/// The scene that new objects without a parent belong to: the last one loaded as the single scene, unless set.
std::string ActiveName();
void SetActive(std::string_view name);

/// Makes the object a root that belongs to no scene.
void KeepAcrossLoads(Object& object);

/// The objects without a parent: of one scene, or all.
std::vector<Ref<Object>> Roots(std::string_view name = {});
/// By a path of names from a root, active or not.
Ref<Object> FindObject(std::string_view path);

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::Active) {
    std::vector<Ref<T>> all;
    for (const Ref<Object>& root : Roots()) {
        if (search == Search::Active && !root->IsActive()) continue;
        for (const Ref<T>& found : root->GetAllInChildren<T>(search)) all.push_back(found);
    }
    return all;
}

template <class T>
Ref<T> Find(Search search = Search::Active) {
    const std::vector<Ref<T>> all = FindAll<T>(search);
    return all.empty() ? Ref<T>() : all.front();
}

}  // namespace Scenes

}  // namespace platform

/*
 * Saves pictures of the game under the run's folder, one for each name, with a renderer made on
 * the first call that needs it.
 */
#include "playtest/album.h"

#include "platform/camera.h"

namespace playtest {

Album::Album(std::filesystem::path folder) : folder(std::move(folder)) {}

void Album::Take(const std::string& name) {
    if (folder.empty() || !taken.insert(name).second) return;
    const platform::Vec2 size = platform::Viewport::Size();
    if (!renderer) renderer.emplace(platform::ToInt(size.x), platform::ToInt(size.y));
    renderer->Save(folder / (name + ".png"));
}

}  // namespace playtest

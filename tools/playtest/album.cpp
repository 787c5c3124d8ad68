#include "playtest/album.h"

namespace playtest {

Album::Album(std::filesystem::path folder) : folder(std::move(folder)) {
    if (!this->folder.empty()) renderer.emplace();
}

void Album::Take(const std::string& name) {
    if (renderer && taken.insert(name).second) renderer->Save(folder / (name + ".png"));
}

}  // namespace playtest

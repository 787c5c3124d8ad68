/*
 * Builds a JSON line member by member and prints it, and runs the asset check, which misses its
 * aim when it finds no files.
 */
#include "playtest/modes.h"

#include <cstdio>

#include "engine/assets/asset_check.h"

namespace playtest {

Line& Line::AddRaw(std::string_view key, std::string_view json) {
    members += fmt::format("{}\"{}\": {}", members.empty() ? "" : ", ", key, json);
    return *this;
}

void Line::Print() const {
    fmt::print("{{{}}}\n", members);
    // Output to a pipe is buffered, so without this a crash could lose finished lines.
    std::fflush(stdout);
}

Outcome CheckAssets(Session&, const Options&) {
    const int files = engine::CheckAssets(engine::ShareFolder() / "assets");
    return {.aimReached = files > 0, .summary = Line().Add("files", files)};
}

}  // namespace playtest

#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/math.h"

namespace engine {

/// Rows of RGBA bytes, the top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    /// By a screen point: pixels from the bottom left.
    platform::Color At(platform::Vec2 point) const;
    /// Makes the folder if need be. Throws when the file cannot be written.
    void Save(const std::filesystem::path& png) const;
};

/// Draws the current world without a display, at the size of its `Viewport`.
class OffscreenRenderer {
public:
    /// Sets the running world's `Viewport` to that size; step once before drawing, so that the UI is laid out for it.
    /// Throws when there is no OpenGL ES 3.
    explicit OffscreenRenderer(int width = 540, int height = 960);

    /// One whole frame, finished on return.
    void Draw();
    /// These draw first.
    Picture Capture();
    void Save(const std::filesystem::path& png) { Capture().Save(png); }
};

}  // namespace engine

/*
 * Renders the current world in a hidden window's context and hands the frame over as a picture
 * that can be sampled or saved as PNG. Capture draws the frame, reads it back and flips its rows,
 * so the picture's memory starts at the top.
 */
#include "engine/render/screenshot.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/window/gl_window.h"
#include "platform/camera.h"
#include "platform/run_state.h"

namespace engine {
namespace {

constexpr int CHANNELS = 4;

}  // namespace

Color Picture::At(Vec2 point) const {
    // Points outside are clamped to the nearest border pixel. The y axis is turned over: at height
    // 960, y = 0 reads row 959.
    const std::size_t x = std::clamp(FloorToInt(point.x), 0, width - 1);
    const std::size_t y = std::clamp(height - 1 - FloorToInt(point.y), 0, height - 1);
    const auto channel = [&](int i) { return static_cast<float>(bytes[(y * width + x) * CHANNELS + i]) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Picture::Save(const std::filesystem::path& png) const {
    // A bare file name has no folder to create.
    if (png.has_parent_path()) create_directories(png.parent_path());
    // The surface borrows the picture's bytes, so they must outlive it; freeing it leaves them
    // alone.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), width, height, 8 * CHANNELS,
                                           width * CHANNELS, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), png.c_str()) != 0) {
        throw std::runtime_error(png.string() + " cannot be written: " + SDL_GetError());
    }
}

OffscreenRenderer::OffscreenRenderer(int width, int height) {
    // One context for the whole process, since a world keeps what it has drawn with until it ends.
    static const GlWindow hidden(GlWindow::Kind::Offscreen, "");
    Viewport::SetSize({width, height});
}

void OffscreenRenderer::Draw() {
    RunState<Painter>().DrawFrame();
    // Blocks until the GL commands are complete.
    glFinish();
}

Picture OffscreenRenderer::Capture() {
    const gl::Target& frame = RunState<Painter>().DrawFrame();
    const std::ptrdiff_t row = std::ptrdiff_t{frame.Width()} * CHANNELS;
    Picture picture{frame.Width(), frame.Height(), std::vector<std::uint8_t>(row * frame.Height())};
    frame.Bind();
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    // OpenGL delivers the bottom row first. Rows are swapped from both ends inwards: of five, 0
    // and 4, then 1 and 3, and row 2 stays.
    for (auto top = picture.bytes.begin(), bottom = picture.bytes.end() - row; top < bottom;
         top += row, bottom -= row) {
        std::swap_ranges(top, top + row, bottom);
    }
    return picture;
}

}  // namespace engine

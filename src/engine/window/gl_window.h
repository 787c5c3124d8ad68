#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

/// A window with a current OpenGL ES 3 context.
class GlWindow {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws, with one line for the player, when there is no display or no such context.
    GlWindow(Kind kind, const char* title);

    SDL_Window* Handle() const { return window.get(); }

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace engine

#include "engine/window/gl_window.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps its memory in modules that it unloads, which would make that memory look leaked.
extern "C" int dlclose(void*) { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace engine {
namespace {

constexpr int FULL_HEIGHT = 960;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

/// A software driver takes and frees megabytes in every frame, and would spend most of its time on page faults.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

/// Half of the start would go on page faults too. The heap grows once, untouched, and asks for large pages.
void AskForLargePages() {
    mallopt(M_TOP_PAD, 192 << 20);
    char* start = static_cast<char*>(sbrk(0));
    void* volatile spur = std::malloc(16 << 20);
    std::free(spur);
    start -= reinterpret_cast<std::uintptr_t>(start) % getpagesize();
    madvise(start, static_cast<char*>(sbrk(0)) - start, MADV_HUGEPAGE);
    mallopt(M_TOP_PAD, 1 << 20);
}

int FittingHeight() {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.h <= 0) return FULL_HEIGHT;
    return std::min(FULL_HEIGHT, room.h * 95 / 100);
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    KeepFreedMemory();
    AskForLargePages();
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

GlWindow::GlWindow(Kind kind, const char* title) : video(kind) {
    // Without a display SDL falls back on a driver that shows nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        throw std::runtime_error("there is no display to open a window on");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    const bool shown = kind == Kind::OnScreen;
    const int height = shown ? FittingHeight() : 16;
    const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16, height,
                                  SDL_WINDOW_OPENGL | flags));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("OpenGL ES 3 is not available");
}

}  // namespace engine

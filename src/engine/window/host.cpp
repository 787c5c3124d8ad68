/*
 * Runs a world in a window: each turn of the loop hands waiting SDL events to the input feed or to
 * the world's focus and pause, steps the world by the time gone by, and copies the painted frame
 * to the screen. `picture`, the part of the window that shows the game, serves both directions:
 * frames are copied into it, and pointer positions are measured from its corner, so it is refitted
 * before each step. Teardown is the reverse of construction: host, world, window, and last the
 * claim on the data folder.
 */
#include "engine/window/host.h"

#include <chrono>
#include <thread>

#include "engine/audio/devices.h"
#include "engine/input/input_feed.h"
#include "engine/render/painter.h"
#include "engine/storage/folder_lock.h"
#include "engine/ui/ui_drawing.h"
#include "engine/window/gl_window.h"
#include "platform/application.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/scenes.h"

namespace engine {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int SMALLEST_WIDTH = 180, SMALLEST_HEIGHT = 320;
constexpr Color SURROUND{0.07f, 0.08f, 0.16f};

class Desktop : public Application {
public:
    void OpenPage(std::string_view address) override {
        const std::string url = UrlOf(address);
        if (url.empty() || SDL_OpenURL(url.c_str()) != 0) Log::Warning("the page {} cannot be opened", address);
    }

    // A display may report a density of zero, or none; the base class's value then stands in.
    float ScreenDensity() const override {
        float density = 0;
        return SDL_GetDisplayDPI(0, &density, nullptr, nullptr) == 0 && density > 0 ? density
                                                                                    : Application::ScreenDensity();
    }

private:
    // A web address passes unchanged. Anything else is taken as the name of an asset, and becomes
    // a file URL with an absolute path in the first asset folder that holds it. Empty means that
    // no such page was found.
    static std::string UrlOf(std::string_view address) {
        if (address.starts_with("https://") || address.starts_with("http://")) return std::string(address);
        if (!Assets::ReadFile(address)) return {};
        for (const std::filesystem::path& folder : Settings().assetFolders) {
            if (exists(folder / address)) return "file://" + absolute(folder / address).string();
        }
        return {};
    }
};

/// Stands between a window and the world that plays in it.
class Host {
public:
    Host(SDL_Window* window, World& world)
        : window(window), world(world), application(Provide<Application, Desktop>()) {
        // With this on, SDL also reports a finger as a mouse, and one tap would press twice,
        // through `TakeFinger` and `TakeButton`.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window to the front reaches the game too, instead of being
        // swallowed.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetWindowMinimumSize(window, SMALLEST_WIDTH, SMALLEST_HEIGHT);
        SDL_StopTextInput();
        SDL_GL_SetSwapInterval(1);
        FitViewport();
        Present();
    }

    void Play() {
        auto lastFrame = Stopwatch::now();
        while (!application.quitRequested) {
            // While paused, this blocks in `SDL_WaitEvent`: no frame is stepped or drawn until an
            // event lifts the pause or quits. Otherwise it empties the queue and goes on.
            SDL_Event event;
            while (!application.quitRequested && (paused ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) Take(event);
            if (application.quitRequested) break;
            FitViewport();
            const auto now = Stopwatch::now();
            // `lastFrame` stands still during a pause, so the first step afterwards is given that
            // time as well.
            world.Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
            Present();
            application.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
            WaitForNextFrame();
        }
        // Leaving counts as a pause, announced while the scene still exists; if the window was
        // already minimised, nothing is announced twice.
        SetPaused(true);
    }

private:
    void Take(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                return application.Quit();
            case SDL_WINDOWEVENT:
                return TakeWindowEvent(event.window);
            case SDL_MOUSEMOTION:
                return InputFeed::Move(FromWindow({event.motion.x, event.motion.y}));
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                return TakeButton(event.button);
            case SDL_MOUSEWHEEL:
                return InputFeed::TurnWheel(event.wheel.preciseY);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                return TakeFinger(event.tfinger);
            case SDL_KEYDOWN:
                return TakeKey(event.key);
            default:
                return;
        }
    }

    // Losing the focus leaves the frames running; only minimising stops them.
    void TakeWindowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                return SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST:
                return SetFocused(false);
            case SDL_WINDOWEVENT_MINIMIZED:
                return SetPaused(true);
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED:
                return SetPaused(false);
            default:
                return;
        }
    }

    void TakeButton(const SDL_MouseButtonEvent& event) const {
        if (event.button != SDL_BUTTON_LEFT) return;
        const Vec2 point = FromWindow({event.x, event.y});
        event.state == SDL_PRESSED ? InputFeed::Press(point) : InputFeed::Release(point);
    }

    void TakeFinger(const SDL_TouchFingerEvent& event) const {
        // A touch pad also reports fingers, but it moves the mouse.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        InputFeed::SetTouchSupported(true);
        const auto feed = event.type == SDL_FINGERDOWN ? InputFeed::Press
                          : event.type == SDL_FINGERUP ? InputFeed::Release
                                                       : InputFeed::Move;
        // SDL gives a finger's place as a share of the window, so it is scaled to window units
        // first: 0.5 across a width of 540 becomes 270. The mask keeps the finger's number within
        // a non-negative `int`.
        feed(FromWindow(Vec2(event.x, event.y) * Measure(SDL_GetWindowSize)),
             static_cast<int>(event.fingerId & INT_MAX));
    }

    static void TakeKey(const SDL_KeyboardEvent& event) {
        const SDL_Keycode key = event.keysym.sym;
        if (!event.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) InputFeed::PressBack();
        // SDL's codes for the letter keys are the lower-case ASCII letters, so the cast gives 'a'
        // to 'z' with or without Shift.
        if (!event.repeat && key >= SDLK_a && key <= SDLK_z) InputFeed::PressKey(static_cast<char>(key));
    }

    void SetFocused(bool value) {
        if (std::exchange(focused, value) == value) return;
        // The release of a held press may go to another window, so presses are dropped before the
        // world hears of the loss.
        if (!focused) InputFeed::CancelAll();
        world.SetFocused(focused);
    }

    void SetPaused(bool value) {
        if (std::exchange(paused, value) == value) return;
        SuspendSpeaker(paused);
        world.SetPaused(paused);
    }

    // Never less than 1 by 1, so that `FromWindow` can divide by the result.
    Vec2 Measure(void (*query)(SDL_Window*, int*, int*)) const {
        int width = 0, height = 0;
        query(window, &width, &height);
        return glm::max(Vec2(width, height), Vec2(1));
    }

    // Turns window units with y down into pixels of the picture with y up. The half aims at the
    // middle of a unit, and the drawable may have more pixels than the window has units: with a
    // window of 540 by 960 and a drawable of 1080 by 1920, (269, 0) becomes (539, 1919), less the
    // picture's corner.
    Vec2 FromWindow(Vec2 point) const {
        const Vec2 share = (point + 0.5f) / Measure(SDL_GetWindowSize);
        return Vec2(share.x, 1 - share.y) * Measure(SDL_GL_GetDrawableSize) - picture.min;
    }

    void FitViewport() {
        picture = Viewport::FitInto(Measure(SDL_GL_GetDrawableSize));
        Viewport::SetSize(picture.Size());
    }

    void Present() {
        const gl::Target& frame = RunState<Painter>().DrawFrame();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.Id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glClearColor(SURROUND.r, SURROUND.g, SURROUND.b, 1);
        // Margins exist only when the picture is smaller than the window; otherwise the copy
        // covers every pixel and clearing would be wasted.
        if (picture.Size() != Measure(SDL_GL_GetDrawableSize)) glClear(GL_COLOR_BUFFER_BIT);
        glBlitFramebuffer(0, 0, frame.Width(), frame.Height(), ToInt(picture.min.x), ToInt(picture.min.y),
                          ToInt(picture.max.x), ToInt(picture.max.y), GL_COLOR_BUFFER_BIT, GL_NEAREST);
        SDL_GL_SwapWindow(window);
    }

    /// Not every driver waits for the display, and a display may be faster than the target rate.
    void WaitForNextFrame() {
        if (application.targetFrameRate <= 0) return;
        const auto period = Stopwatch::duration(std::chrono::seconds(1)) / application.targetFrameRate;
        // Deadlines are one period apart, so a sleep that ran over is made up for in the next
        // frame. The lower bound limits the catching up: at 60 frames a second, a stall of half a
        // second leaves one period to make up, not thirty.
        nextFrame = std::max(nextFrame + period, Stopwatch::now() - period);
        std::this_thread::sleep_until(nextFrame);
    }

    SDL_Window* window;
    World& world;
    Application& application;
    Area picture;  // in the window's pixels
    Stopwatch::time_point nextFrame = Stopwatch::now();
    bool focused = true;
    bool paused = false;
};

/// Two copies on one save would each overwrite what the other has saved.
FolderLock ClaimDataFolder(const std::string& title, const std::filesystem::path& folder) {
    try {
        return FolderLock(folder);
    } catch (const AlreadyRunning&) {
        // Without a display this fails at once, and the error line is all that the player sees.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), (title + " is already running.").c_str(),
                                 nullptr);
        throw;
    }
}

}  // namespace

void PlayInWindow(const std::string& title, WorldSettings settings, const std::string& firstScene) {
    for (const std::filesystem::path& folder : settings.assetFolders) {
        if (!is_directory(folder)) throw std::runtime_error("the asset folder " + folder.string() + " is missing");
    }
    // Taken before anything is written to the data folder, and let go after the world has saved for the last time.
    const FolderLock claim = ClaimDataFolder(title, settings.dataFolder);
    // Declared before the world, so that the context outlives everything that the world has drawn with.
    std::optional<GlWindow> window;
    // The move takes the folders out of `settings`; from here on they are read through
    // `Settings()`.
    World world(std::move(settings));
    if (!Scenes::Exists(firstScene)) throw std::runtime_error("the assets have no scene " + firstScene);
    RequireFonts();
    window.emplace(GlWindow::Kind::OnScreen, title.c_str());
    Host host(window->Handle(), world);
    StartSpeaker();
    StartRumble();
    Scenes::Load(firstScene);
    host.Play();
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// The program and the machine around it: `Service<Application>()`. The default has no window and opens nothing.
class Application {
public:
    static std::unique_ptr<Application> MakeDefault();
    virtual ~Application() = default;

    virtual bool IsInternetReachable() const { return true; }
    /// A web address, or the path of a page under assets/.
    virtual void OpenPage(std::string_view /*address*/) {}
    /// Dots per inch.
    virtual float ScreenDensity() const { return 160; }
    /// Ends the run after this frame; the game is paused first.
    void Quit() { quitRequested = true; }

    bool quitRequested = false;
    int targetFrameRate = 60;
    bool keepScreenAwake = false;
};

/// Where the save and the preferences are.
std::string DataFolder();

}  // namespace platform

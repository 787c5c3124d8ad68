#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/world.h"
#include "kit/namespaces.h"
#include "platform/date_time.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "platform/template.h"

/// A run of the game without a window, on a fixed clock, with an empty data folder of its own. It knows every type of
/// the game, and looks for assets in tests/assets before assets. An error line that the test does not take fails it.
class TestWorld : public testing::Test, public platform::Tracked {
public:
    static constexpr float FRAME = 1.0f / 60;

    TestWorld();
    ~TestWorld() override;

    /// Ends the run and starts another on the same data folder and date. Added files and types are forgotten.
    void Restart();

    void Step(int frames = 1, float secondsEach = FRAME);
    /// Steps through that much real time.
    void Wait(float seconds);
    /// Steps until the condition holds, and says whether it did within the real time given.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);

    /// A file that exists for this run only, named with its extension: "data/price.json".
    void AddFile(std::string_view path, std::string_view text);
    /// Instantiates a template written in place.
    platform::Ref<platform::Object> Make(std::string_view json, platform::Ref<platform::Object> parent = {});
    /// Loads an asset written in place.
    template <class T>
    platform::Ref<T> MakeAsset(std::string_view json) {
        return platform::Assets::Load<T>(AddNumberedFile("data", json));
    }
    /// Loads a scene as the single scene, and steps until its start steps have run.
    void LoadScene(std::string_view name);
    /// For classes that only a test has.
    platform::Types& KnownTypes();

    /// The lines logged since the last call.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();

    std::filesystem::path dataFolder;
    platform::DateTime now = platform::DateTime::Of(2025, 3, 10, 12);  // what the calendar says; frames move it on
    std::optional<engine::World> world;

private:
    std::string AddNumberedFile(std::string_view folder, std::string_view json);
    void OnLog(platform::Log::Level level, std::string_view message);

    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    int fileCount = 0;
};

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scenes.h"
#include "platform/template.h"
#include "playtest/session.h"

/// A `Session` with an empty data folder of its own, which looks for assets in tests/assets before assets.
/// An error line that the test does not take fails it.
class TestWorld : public testing::Test, public playtest::Session {
public:
    TestWorld();
    ~TestWorld() override;

    /// A file that exists for this run only, named with its extension: "data/price.json".
    void AddFile(std::string_view path, std::string_view text);
    /// Instantiates a template written in place.
    platform::Ref<platform::Object> Make(std::string_view json, platform::Ref<platform::Object> parent = {});
    /// Loads an asset written in place.
    template <class T>
    platform::Ref<T> MakeAsset(std::string_view json) {
        return platform::Assets::Load<T>(AddNumberedFile("data", json));
    }
    /// For classes that only a test has, in this run only.
    platform::Types& KnownTypes();

private:
    std::string AddNumberedFile(std::string_view folder, std::string_view json);

    int fileCount = 0;
};

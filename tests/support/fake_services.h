/*
 * Stands in for the platform's services in tests. Each fake derives from a service interface and
 * from `CallLog`: commands become lines that the test collects with `TakeCalls`, while queries
 * answer from public fields that the test sets beforehand. Nothing is answered by itself: a
 * video's outcome reaches the game when the test calls `FinishVideo`.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/haptics.h"
#include "platform/publisher.h"
#include "platform/regional_publisher.h"

/// Scripted answers for the outside services: `auto& kit = Provide<RegionalPublisher, FakeRegionalPublisher>()`.
/// Each writes what it is asked to do as a line of words, and answers only when the test says so.
class CallLog {
public:
    /// Since the last call.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

protected:
    /// Joined by blanks; empty words are left out.
    void Note(std::initializer_list<std::string_view> words);

private:
    // One entry for each `Note`, oldest first, until `TakeCalls` moves them out and leaves the
    // list empty.
    std::vector<std::string> calls;
};

// Keeps the handlers of opened ads, so that a test can look at the game while a video covers the
// screen and then choose how it ends.
class FakeRegionalPublisher : public platform::RegionalPublisher, public CallLog {
public:
    /// Answers the oldest video that is still open.
    void FinishVideo(platform::AdResult result, bool playAgain = false);

    std::string ChannelId() const override { return channel; }
    // This and the next two lookups share `values`: a key means the same to all three, and one
    // that is not there gives an empty string.
    std::string ServerSwitch(std::string_view key) const override { return Value(key); }
    std::string ChannelValue(std::string_view key) const override { return Value(key); }
    std::string GameConfigValue(std::string_view key) const override { return Value(key); }
    // Only noted. `GameConfigValue` reads `values` whether or not this was called.
    void LoadGameConfig(bool) override { Note({"config"}); }

    void OpenAd(std::string_view placement, AdHandler onResult) override;
    void OpenNativeAd(std::string_view placement, platform::Ref<platform::Object>, Timing timing) override {
        // An ad shown at once leaves the last word empty, and `Note` drops it: "native shop"
        // against "native shop when loaded".
        Note({"native", placement, timing == Timing::AtOnce ? "" : "when loaded"});
    }
    // Leaves `openVideos` alone, so a video with a handler still covers the screen until
    // `FinishVideo`.
    void CloseAd(std::string_view placement) override { Note({"close", placement}); }
    // The placement plays no part. With `firstAdLevel` at 3, level 2 is refused and level 3
    // allowed.
    bool IsAllowedAtLevel(std::string_view, int level) const override { return level >= firstAdLevel; }
    bool IsVideoReady(std::string_view) const override { return videosReady; }

    void CustomEvent(std::string_view id, const Attributes& attributes) override;
    void LevelStarted(std::string_view level) override { Note({"started", level}); }
    void LevelFinished(std::string_view level, std::string_view score) override { Note({"finished", level, score}); }
    void LevelFailed(std::string_view level, std::string_view score) override { Note({"failed", level, score}); }

    // True from an `OpenAd` with a handler until `FinishVideo` has taken out the last one.
    bool IsCoveringScreen() const override { return !openVideos.empty(); }
    bool HasExitDialog() const override { return hasExitDialog; }
    void OpenExitDialog() override { Note({"exit dialog"}); }
    void OpenMoreGames() override { Note({"more games"}); }
    void OpenUserAgreement() override { Note({"agreement"}); }
    void OpenPrivacyPolicy() override { Note({"privacy"}); }
    void Quit() override { Note({"quit"}); }

    std::string channel = "offline";
    // `std::less<>` lets `find` take a `string_view` without building a string.
    std::map<std::string, std::string, std::less<>> values;  // switches, channel values and the game configuration
    int firstAdLevel = 1;
    bool videosReady = true;
    bool hasExitDialog = false;

private:
    std::string Value(std::string_view key) const;

    // In order of opening; the front one is answered first.
    std::vector<AdHandler> openVideos;
};

// Here a video's outcome goes out through the events of the base class, not through a handler kept
// for each ad.
class FakePublisher : public platform::Publisher, public CallLog {
public:
    // Raises the reward if the video was watched, then the closing. It does not check that one was
    // shown, since `ShowRewardedVideo` only writes a line.
    void FinishVideo(bool watched);

    void RequestBanner(const platform::BannerRequest&) override { Note({"request banner"}); }
    void ShowBanner() override { Note({"show banner"}); }
    void DestroyBanner() override { Note({"destroy banner"}); }
    void ShowInterstitial(std::string_view placement) override { Note({"interstitial", placement}); }
    void ShowRewardedVideo(std::string_view placement) override { Note({"video", placement}); }

    void DesignEvent(std::string_view name, float value) override;
    void ResourceEvent(platform::ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId) override;
    void LevelStarted(std::string_view level) override { Note({"started", level}); }
    void GameplayStarted() override { Note({"gameplay"}); }
    void LevelCompleted() override { Note({"completed"}); }
    void LevelFailed() override { Note({"failed"}); }
    void TutorialStep(std::string_view name) override { Note({"tutorial", name}); }

    bool IsRemoteInitialised() const override { return remoteInitialised; }
    // The fallback travels as 0 or 1, and any stored number but 0 reads as true, 0.5 included.
    bool RemoteBool(std::string_view key, bool fallback) const override { return RemoteDouble(key, fallback) != 0; }
    int RemoteInt(std::string_view key, int fallback) const override {
        // A double holds every 32-bit int exactly, so the fallback reaches `ToInt` unrounded.
        return platform::ToInt(RemoteDouble(key, fallback));
    }
    double RemoteDouble(std::string_view key, double fallback) const override;

    // Only reported: the lookups answer from `remoteValues` even while this is false.
    bool remoteInitialised = false;
    // Bools and ints are stored here as doubles too, since all three lookups end in
    // `RemoteDouble`.
    std::map<std::string, double, std::less<>> remoteValues;
};

class FakeAnalytics : public platform::Analytics, public CallLog {
public:
    void Start() override { Note({"start"}); }
    // The bare name, where `FakePublisher` writes "design" before it and the value after.
    void DesignEvent(std::string_view name) override { Note({name}); }
};

class FakeHaptics : public platform::Haptics, public CallLog {
public:
    /// By the preset's name.
    void Play(platform::HapticPreset preset) override;
    void Vibrate() override { Note({"vibrate"}); }
    std::string SystemDescription() const override { return system; }

    std::string system;
};

class FakeApplication : public platform::Application, public CallLog {
public:
    bool IsInternetReachable() const override { return online; }
    // The line is the address alone, with no word before it.
    void OpenPage(std::string_view address) override { Note({address}); }

    bool online = true;
};

#pragma once

#include <functional>
#include <string_view>

#include "kit/save/game_data.h"
#include "playtest/modes.h"
#include "playtest/player.h"

namespace playtest {

/// A walk through the game's screens. Objects are named by the end of their path, such as "Settings/Panel/Close".
/// Whatever cannot be done throws, which ends the leg with an error line and a picture.
class Tour {
public:
    Tour(Session& session, const Options& options);

    /// Starts the game anew on a save at that level, whose lessons and gifts are behind it and whose units are strong
    /// enough to win; `adjust` may change it. Waits for the loading overlay to go.
    void StartAt(int level, const std::function<void(GameData&)>& adjust = {});
    /// The same, but stops in the first frame of the boot scene.
    void BootAt(int level, const std::function<void(GameData&)>& adjust = {});
    /// The same, but stops before any scene is loaded.
    void PrepareSave(int level, const std::function<void(GameData&)>& adjust = {});

    /// Waits until the button can be pressed, and presses it.
    void Press(std::string_view path);
    /// Presses a button that asks for a video, and sits through it.
    void WatchVideo(std::string_view path);
    /// Drags the scroll view that the object is in, until the object is as near its middle as it comes.
    void ScrollTo(std::string_view path);
    /// Taps an object of the world where its origin is seen.
    void TapInWorld(std::string_view path);
    /// Waits until the object is on the screen and has settled, counts it, and takes the picture `name`.
    void Show(const std::string& name, std::string_view path, float settleSeconds = 0.8f);
    /// Lets the player play until the object is on the screen.
    void PlayUntilShown(std::string_view path);
    /// Waits, without a touch, until the object is on the screen.
    Ref<Object> WaitFor(std::string_view path, float seconds = 10);

    /// The first such object that is active in the scene. Empty when there is none.
    static Ref<Object> Find(std::string_view path);

    Session& session;
    Player player;
    int shown = 0;
    /// Whether `StartAt` lets bonus planes come. Their popup opens by chance, in the way of whatever is being shown.
    bool withPlanes = false;

private:
    Vec2 screenSize;
};

/// Puts the save at that level, with its lessons and gifts behind it and units strong enough to win.
void MakeVeteran(GameData& save, int level);

/// The legs. Each lives in a file of this folder, starts from a save of its own, and is listed in tour.cpp.
void TourFirstSteps(Tour& tour);
void TourHome(Tour& tour);
void TourNewEnemies(Tour& tour);
void TourResults(Tour& tour);
void TourUpgrades(Tour& tour);
void TourShop(Tour& tour);
void TourBarracks(Tour& tour);
void TourOffers(Tour& tour);
void TourEndless(Tour& tour);
void TourDailyReward(Tour& tour);
void TourPlanes(Tour& tour);
void TourCrate(Tour& tour);
void TourUnits(Tour& tour);
void TourPowers(Tour& tour);
void TourFirstLesson(Tour& tour);
void TourLaterLessons(Tour& tour);

}  // namespace playtest

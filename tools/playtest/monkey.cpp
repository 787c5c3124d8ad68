/*
 * Plays at random from a seed and checks after each move that the game is still sound.
 * MonkeyAround runs rounds: Monkey makes weighted moves for a number of frames, then CanPlayOn
 * hands the game to the sensible Player, who has to get a level played to its result. A failed
 * check ends the run with its aim missed, a failed proof ends it as stuck, and either makes
 * Explain log the last deeds. The clock and save watches live as long as the Monkey. Random
 * touches are kept off the quit button, since a request to quit counts as a failure.
 */
#include <algorithm>
#include <deque>
#include <map>

#include "endless/run/endless_managers.h"
#include "engine/input/input_feed.h"
#include "engine/services/ad_card.h"
#include "engine/services/stand_in.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "level/flow/level_manager.h"
#include "meta/supply/clickable.h"
#include "platform/application.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "playtest/clock_watch.h"
#include "playtest/fight_watch.h"
#include "playtest/habits.h"
#include "playtest/save_watch.h"
#include "playtest/tour/tour.h"
#include "screens/framework/ui_manager.h"

namespace playtest {
namespace {

namespace Feed = engine::InputFeed;

constexpr int FRAMES_BETWEEN_PROOFS = 12000;
constexpr std::size_t TRAIL_LENGTH = 25;
constexpr std::string_view QUIT_BUTTON = "sure", STAY_BUTTON = "cancel";

// Stands in for the device, so that Monkey::ChangeConnection can cut the game off from the
// internet and bring it back.
class FlakyConnection : public Application {
public:
    bool IsInternetReachable() const override { return online; }

    bool online = true;
};

// The touch may land on a child of the button, such as its label, so the button is sought up
// through the parents.
bool WouldQuit(Vec2 point) {
    const Ref<Object> hit = Hand::LandsOn(point);
    const Ref<UIButton> button = hit ? hit->GetInParents<UIButton>() : nullptr;
    return button && button->Owner().name == QUIT_BUTTON;
}

bool AreBalancesSound() {
    const GameData& save = SaveManager::currentSave();
    const bool sound = save.Coins() >= 0 && save.Gems() >= 0 && save.Tickets() >= 0 && save.NukeTokens() >= 0 &&
                       save.SpecialTokens() >= 0 && LevelManager::CurrentEnergy() >= 0;
    if (!sound) {
        Log::Error("a balance is below zero: {} coins, {} gems, {} tickets, {} nukes, {} squads, {} energy",
                   save.Coins(), save.Gems(), save.Tickets(), save.NukeTokens(), save.SpecialTokens(),
                   LevelManager::CurrentEnergy());
    }
    return sound;
}

Ref<Object> Holder() {
    const Ref<UIManager> ui = UIManager::Instance();
    return ui ? ui->GameHolder() : nullptr;
}

/// The clock runs behind something that holds the game; or it stands still, or is off its pace on the home screen, and
/// no popup is there to put it right.
bool IsClockAstray() {
    // A scale of 0 with no holder is astray where Play or the level's Retry can be pressed. A
    // scale such as 0.5 is astray only where Play can be, since a level may run at a pace of its
    // own.
    if (Time::Scale() != 0 && Holder()) return true;
    if (Time::Scale() == 1) return false;
    return Hand::CanPress(Tour::Find("Play")) || (Time::Scale() == 0 && Hand::CanPress(Tour::Find("HUD/Top/Retry")));
}

/// Chance would soon mend a stray clock, by a visit to the shop for instance, so it is looked for after every move.
bool IsClockSound(Session& session) {
    // A clock that comes right within 3 seconds passes, which leaves time for a popup to open or
    // close. A sound clock costs no frame, as WaitUntil tests before it steps.
    if (session.WaitUntil([] { return !IsClockAstray(); }, 3)) return true;
    const Ref<Object> holder = Holder();
    Log::Error("the time scale stays at {} {}", Time::Scale(),
               holder ? fmt::format("behind {}", holder->Path()) : "for no reason that can be seen");
    return false;
}

/// Does whatever a finger, the back key and an unreliable device can do, except quit.
class Monkey {
public:
    Monkey(Session& session, const Options& options)
        : player(session, Style::Good, options.shots),
          session(session),
          clockWatch(session),
          saveWatch(session),
          dice(options.seed) {}

    void MakeAMove();
    /// Whether a sensible player can take over from here, and play a level from the home screen to its result.
    bool CanPlayOn();
    /// What led here, for whoever has to mend it.
    void Explain();
    // Counts the different buttons pressed, not the presses: one button pressed ten times adds 1.
    int ButtonsPressed() const { return static_cast<int>(presses.size()); }

    Player player;

private:
    bool OneIn(int times) { return dice.Range(0, times) == 0; }
    Vec2 AnyPoint() { return Viewport::Size() * Vec2{dice.Fraction(), dice.Fraction()}; }
    Vec2 AnyButton();
    void Note(std::string_view deed);
    void Drag(Vec2 from, Vec2 to);
    void Tap(Vec2 point) { Drag(point, point); }
    void Hold(Vec2 point, const Action& meanwhile);

    void PressButton() { Tap(AnyButton()); }
    void PressTwice();
    void PressTwoAtOnce();
    void TapAnywhere() { Tap(AnyPoint()); }
    void TapInWorld();
    void Stroke();
    void PressBack() { Feed::PressBack(); }
    void GoAway();
    void GoAwayMidPress();
    void ChangeConnection();
    void Wait() { session.Wait(dice.Range(0.2f, 2.f)); }
    void Stay();
    void PlaySensibly();
    bool LeaveEndlessMode();

    Session& session;
    ClockWatch clockWatch;
    SaveWatch saveWatch;
    Generator dice;  // not the game's, which the game reseeds
    // Provided while the Monkey is built, so the game already has this connection when Launch
    // loads the boot scene.
    FlakyConnection& connection = Provide<Application, FlakyConnection>();
    // Kept to be put back when the connection returns, since going offline empties the list in the
    // settings.
    const std::vector<std::string> videos = engine::TheStandIn().settings->videos;
    std::map<std::string, int> presses;  // by the button's path
    std::deque<std::string> trail;
};

void Monkey::MakeAMove() {
    struct Move {
        std::string_view name;
        int weight;
        void (Monkey::*make)();
    };
    static constexpr Move MOVES[] = {
        {"press", 36, &Monkey::PressButton},
        {"press twice", 6, &Monkey::PressTwice},
        {"press two at once", 5, &Monkey::PressTwoAtOnce},
        {"tap", 8, &Monkey::TapAnywhere},
        {"tap in the world", 6, &Monkey::TapInWorld},
        {"stroke", 16, &Monkey::Stroke},
        {"back", 2, &Monkey::PressBack},
        {"go away", 2, &Monkey::GoAway},
        {"go away in a press", 1, &Monkey::GoAwayMidPress},
        {"change the connection", 2, &Monkey::ChangeConnection},
        {"wait", 13, &Monkey::Wait},
        {"play sensibly", 3, &Monkey::PlaySensibly},
    };
    int total = 0;
    for (const Move& move : MOVES) total += move.weight;
    int roll = dice.Range(0, total);
    // Each weight is taken from the roll until it falls below zero. The weights add up to 100, and
    // a roll of 45 goes to 9, 3 and then -2, which picks "press two at once". The roll must stay
    // below the total, or nothing would be found to dereference.
    const Move& move = *std::ranges::find_if(MOVES, [&roll](const Move& next) { return (roll -= next.weight) < 0; });
    // Noted before the move, so that in the trail the paths of the buttons it presses follow its
    // name.
    Note(move.name);
    (this->*move.make)();
    // One time in three a single frame passes, so the next move can land in the middle of what
    // this one set off. At least one frame has to pass, or the loop in MonkeyAround might not end.
    session.Step(OneIn(3) ? 1 : dice.Range(1, 30));
    if (Scenes::Find<engine::AdCard>() && OneIn(2)) session.WaitUntil([] { return !Scenes::Find<engine::AdCard>(); });
}

/// The less pressed of two, so that every corner is reached.
Vec2 Monkey::AnyButton() {
    std::vector<Ref<Object>> buttons = Hand::Pressables();
    std::erase_if(buttons, [](Ref<Object> button) { return button->name == QUIT_BUTTON; });
    // With nothing to press, any point will do, and nothing is counted.
    if (buttons.empty()) return AnyPoint();
    const auto timesPressed = [this](Ref<Object> button) {
        const auto found = presses.find(button->Path());
        return found == presses.end() ? 0 : found->second;
    };
    const Ref<Object> first = dice.Pick(buttons), second = dice.Pick(buttons);
    // Of two picks pressed 5 and 2 times the second wins; a tie goes to the first. Both picks may
    // be the same button.
    const Ref<Object> button = timesPressed(second) < timesPressed(first) ? second : first;
    ++presses[button->Path()];
    Note(button->Path());
    return *Hand::PointOn(button);
}

void Monkey::Note(std::string_view deed) {
    trail.push_back(fmt::format("frame {}: {}", Time::FrameCount(), deed));
    if (trail.size() > TRAIL_LENGTH) trail.pop_front();
}

// Taps and strokes pass through here, so this one test keeps them off the quit button. It looks
// only at where the finger goes down; AnyPoint may well choose that spot.
void Monkey::Drag(Vec2 from, Vec2 to) {
    if (!WouldQuit(from)) player.hand.Drag(from, to);
}

// Keeps a second finger down while something else happens. The frame after the press lets the game
// take it in before meanwhile runs, and the frame after the release does the same for that. On the
// quit button neither the press nor meanwhile happens.
void Monkey::Hold(Vec2 point, const Action& meanwhile) {
    constexpr int OTHER_FINGER = 1;
    if (WouldQuit(point)) return;
    Feed::Press(point, OTHER_FINGER);
    session.Step();
    meanwhile();
    Feed::Release(point, OTHER_FINGER);
    session.Step();
}

void Monkey::PressTwice() {
    // The point is chosen once, so the second tap falls on the same spot even when the first has
    // put something else there. Drag tests that spot for the quit button again.
    const Vec2 point = AnyButton();
    Tap(point);
    Tap(point);
}

void Monkey::PressTwoAtOnce() {
    Hold(AnyButton(), [this] { PressButton(); });
}

void Monkey::TapInWorld() {
    const auto seenAt = [](Ref<Collider> target) { return Camera::Main()->WorldToScreen(target->Owner().Position()); };
    std::vector<Ref<Collider>> targets = Scenes::FindAll<Collider>();
    std::erase_if(targets, [&seenAt](Ref<Collider> target) {  // a finger reaches only what is on the screen
        return !target->Owner().GetInParents<I_Clickable>() ||
               !Area{Vec2(0), Viewport::Size()}.Contains(seenAt(target));
    });
    if (!targets.empty()) Tap(seenAt(dice.Pick(targets)));
}

void Monkey::Stroke() {
    const Vec2 from = AnyPoint();
    Drag(from, AnyPoint());
}

// Either the game is paused and no frame runs, or it only loses focus and frames go on. The
// calendar leaps while the game is still away, so that it meets the new time on its return: by up
// to a minute, or one time in four by up to two days. A draw of 0.5 then makes one day.
void Monkey::GoAway() {
    const bool minimised = OneIn(2);
    // Fingers that are down are dropped first, among them the one that GoAwayMidPress holds.
    Feed::CancelAll();
    session.world->SetFocused(false);
    if (minimised) {
        session.world->SetPaused(true);
    } else {
        session.Step(dice.Range(1, 60));
    }
    session.now = session.now + dice.Fraction() * (OneIn(4) ? 2 * DateTime::DAY : DateTime::MINUTE);
    if (minimised) session.world->SetPaused(false);
    session.world->SetFocused(true);
}

void Monkey::GoAwayMidPress() {
    Hold(AnyButton(), [this] { GoAway(); });
}

void Monkey::ChangeConnection() {
    // Online three times in four. The list of videos follows the connection: empty while offline,
    // restored in full when it is back.
    connection.online = !OneIn(4);
    engine::TheStandIn().settings->videos = connection.online ? videos : std::vector<std::string>();
}

/// Answers the exit panel, which the sensible player does not know and might draw on.
void Monkey::Stay() {
    if (!Tour::Find(STAY_BUTTON)) return;
    session.Wait(1);
    // Looked for again, since a second has passed and the panel may have changed.
    player.hand.Press(Tour::Find(STAY_BUTTON));
}

void Monkey::PlaySensibly() {
    Stay();
    const bool inLevel = IsLevelRunning();
    const float seconds = inLevel && OneIn(2) ? 60 : dice.Range(1.f, 6.f);
    // Stops early when a level starts or ends. Whether it did is of no interest here, because
    // CanPlayOn is what proves that the game goes on.
    player.PlayUntil([inLevel] { return IsLevelRunning() != inLevel; }, seconds);
}

/// Gives up any run, takes its reward and goes back to the town. Where it cannot give up yet, in wave 1, it plays on.
bool Monkey::LeaveEndlessMode() {
    // The watch lives through the whole loop, so it can judge progress from pass to pass. Each
    // pass presses the first of the three buttons that takes a press, then gives the screen a
    // second; without one the player fights on.
    for (FightWatch watch; EndlessMode::EndlessGameManager::IsEndlessModeActive();) {
        if (watch.IsStuck()) return false;
        const auto press = [this](std::string_view path) { return player.hand.Press(Tour::Find(path)); };
        if (press("Retry") || press("Skip") || press("EndlessFail/Offer/Claim")) {
            session.Wait(1);
        } else {
            player.Act();
        }
    }
    return true;
}

// Clears the way in order: the ad, the exit panel, the endless mode, then a level in progress,
// which is played out. The last attempt is the proof. A lost level passes too, for only an attempt
// without a result means stuck.
bool Monkey::CanPlayOn() {
    Note("hand over");
    session.WaitUntil([] { return !Scenes::Find<engine::AdCard>(); });
    Stay();
    if (!LeaveEndlessMode()) return false;
    if (IsLevelRunning() && !player.PlayAttempt()) return false;
    return player.PlayAttempt().has_value();
}

// Written as warnings, which Session keeps apart from the errors that decide the exit code.
void Monkey::Explain() {
    for (const std::string& deed : trail) Log::Warning("{}", deed);
    Log::Warning("level {}, started: {}, time scale {}", SavedLevel(), IsLevelRunning(), Time::Scale());
    for (const Ref<Object>& button : Hand::Pressables()) Log::Warning("can be pressed: {}", button->Path());
    player.album.Take("stuck");
}

}  // namespace

Outcome MonkeyAround(Session& session, const Options& options) {
    Monkey monkey(session, options);
    Outcome outcome{.aimReached = true, .stuck = !monkey.player.Launch()};
    int frames = 0;  // of its own, without those of the proofs
    while (frames < options.frames && outcome.aimReached && !outcome.stuck) {
        const int start = Time::FrameCount();
        // 30000 frames make rounds of about 12000, 12000 and 6000. The last move of a round may
        // run past its end, and the extra frames count towards the total.
        const int end = start + std::min(FRAMES_BETWEEN_PROOFS, options.frames - frames);
        while (Time::FrameCount() < end && outcome.aimReached) {
            monkey.MakeAMove();
            // HasErrors brings in what SaveWatch reports, since that comes as error lines.
            outcome.aimReached = AreBalancesSound() && IsClockSound(session) && !session.HasErrors() &&
                                 !Service<Application>().quitRequested;
        }
        frames += Time::FrameCount() - start;
        // No proof is tried once a check has failed, so the summary shows stuck only when the game
        // was sound but could not be played on.
        outcome.stuck = outcome.aimReached && !monkey.CanPlayOn();
        Line().Add("frames", frames).Add("level", SavedLevel()).Print();
    }
    if (frames > 0 && (outcome.stuck || !outcome.aimReached)) monkey.Explain();
    outcome.summary.Add("frames", frames).Add("buttons", monkey.ButtonsPressed());
    return outcome;
}

}  // namespace playtest

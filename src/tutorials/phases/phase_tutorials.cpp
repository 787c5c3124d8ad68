/*
 * Defines the phases of some small tutorials and the code that moves through them. InitTutorial
 * starts the first phase; from then on Frame asks the current phase whether it is done, and
 * NextSequence stops it and starts the next. The phases work on one shared panel and on the main
 * character's controllers, so a phase may close what an earlier one opened.
 */
#include "tutorials/phases/phase_tutorials.h"

#include "kit/motion/looping_tweens.h"
#include "kit/save/save_manager.h"
#include "level/drawing/draw_controller.h"
#include "level/drawing/main_character.h"
#include "level/drawing/unit_selector.h"
#include "level/flow/game_manager.h"
#include "platform/fields.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui_motion.h"
#include "screens/framework/ui_manager.h"
#include "tutorials/phases/ui_tutorial.h"

namespace Vostrel {

namespace {

constexpr float FADE = UITutorial::FADE_SECONDS;

MainCharacter& Character() { return *GameManager::Instance()->GetMainCharacter(); }

UITutorial& Panel() { return *UIManager::Instance()->UiTutorialHUD(); }

template <class Fading>
void FadeAndHide(Ref<Fading> element) {
    // Deactivation waits for the end of the fade, which would otherwise not be seen. The element
    // is captured by value because the callback runs after this function has returned.
    Tweens::Fade(element, 0, FADE).OnComplete([element] { element->Owner().SetActive(false); });
}

/// Over once the player has drawn since it began to listen.
class DrawPhase : public TutorialPhase {
protected:
    // The moment of this call decides which drawings count. From a constructor, those made during
    // earlier phases count too; from StartPhase, only those made since the phase began.
    void Listen() {
        Character().drawController->onDraw.Add(this, [this] { moveNext = true; });
    }

private:
    bool MoveNextPredicate() override { return moveNext; }

    bool moveNext = false;
};

class TutorialSelectUnitPhase : public TutorialPhase {
    void StartPhase() override {
        Panel().shopHand->Owner().SetActive(true);
        Panel().hideGamePanel->Owner().SetActive(true);
        Panel().Open();
    }
    bool MoveNextPredicate() override { return static_cast<bool>(Character().unitSelector->selectedUnit); }
    void StopPhase() override { FadeAndHide(Panel().hideGamePanel); }
};

class TutorialPlaceUnitPhase : public DrawPhase {
public:
    TutorialPlaceUnitPhase() { Listen(); }

private:
    void StartPhase() override {
        constexpr float HAND_HEIGHT = 0.2f;
        const Ref<CanvasGroup> hand = Panel().shopHand;
        hand->Get<TweenPulse>()->SetOn(false);
        // The hand moves while it is faded out, so the player sees it vanish and come back at the
        // new height. The three tweens take FADE seconds each, and they run unscaled so that a
        // slowed or stopped game does not hold them up.
        Tweens::Sequence(hand)
            .Append(Tweens::Fade(hand, 0, FADE))
            .Append(Tweens::MoveAxis(hand->Owner(), 1, HAND_HEIGHT, FADE))
            .AppendCallback([hand] { hand->Get<TweenPulse>()->SetOn(true); })
            .Append(Tweens::Fade(hand, 1, FADE))
            .Unscaled();
    }
    void StopPhase() override {
        // Unscaled, since a tween on game time could not lift a time scale of 0.
        Tweens::To(this, Time::Scale, Time::SetScale, 1.f, 0.3f).SetEase(Ease::InQuad).Unscaled();
        Panel().Close();
        UIManager::Instance()->UnlockUpgrade();
    }
};

// Among the phases here, this one alone calls the base methods, so OnStart and OnStop have no
// effect when set on the others.
class TutorialUpgradePhase : public TutorialPhase {
    void StartPhase() override {
        TutorialPhase::StartPhase();
        const Ref<CanvasGroup> hint = UIManager::Instance()->UiUpgradeTuto();
        hint->Owner().SetActive(true);
        Tweens::Fade(hint, 1, FADE);
    }
    bool MoveNextPredicate() override { return true; }
    void StopPhase() override {
        TutorialPhase::StopPhase();
        FadeAndHide(UIManager::Instance()->UiUpgradeTuto());
    }
};

class TutorialDrawBarrierPhase : public DrawPhase {
public:
    TutorialDrawBarrierPhase() { Listen(); }

private:
    void StartPhase() override {
        Panel().Open();
        Panel().drawTutorial->StartDrawHandSequence(DrawHandPos::left);
    }
    void StopPhase() override { Panel().drawTutorial->StopSequence(); }
};

class TutorialSelectUnitPhase2 : public TutorialPhase {
    void StartPhase() override { Panel().ShopHandSelectMele(); }
    // The name is compared exactly: if the unit is renamed, this phase does not end.
    bool MoveNextPredicate() override { return Character().unitSelector->SelectedUnitName() == "UnitRiotPolice"; }
    void StopPhase() override { Panel().HideShopHand(); }
};

class TutorialDrawMelePhase : public DrawPhase {
    void StartPhase() override {
        Log::Info("start");
        // Listening starts only now, so the stroke that ended the barrier phase does not end this
        // one as well.
        Listen();
        Panel().Open();
        Panel().drawTutorial->StartDrawHandSequence(DrawHandPos::right);
    }
    void StopPhase() override {
        Log::Info("stop");
        Panel().drawTutorial->StopSequence();
        Panel().Close();
    }
};

}  // namespace

void TutorialPhase::StartPhase() {
    if (OnStart) OnStart();
}

void TutorialPhase::StopPhase() {
    if (OnStop) OnStop();
}

void Tutorial::Expose(Methods& m) { m("InitTutorial", this, &Tutorial::InitTutorial); }

// Without phases the component switches itself off, as Tutorial2 does on any level but 2.
void Tutorial::InitTutorial() { phases.empty() ? SetOn(false) : phases.front()->StartPhase(); }

// The phase is stopped before the index moves, since CurrentPhase depends on it. After the last
// phase nothing starts, and one more call would throw.
void Tutorial::NextSequence() {
    CurrentPhase().StopPhase();
    ++currentPhase;
    if (!IsOver()) CurrentPhase().StartPhase();
}

void Tutorial::Frame() {
    if (!IsOver() && CurrentPhase().MoveNextPredicate()) NextSequence();
}

void Tutorial1::Created() {
    Instance = this;
    // Creating the second phase already subscribes to the main character's drawing, so the game
    // manager and the character must exist by now.
    AddPhases<TutorialSelectUnitPhase, TutorialPlaceUnitPhase>();
}

void Tutorial2::Created() {
    if (SavedLevel() == 2) AddPhases<TutorialUpgradePhase>();
}

void Tutorial3::Created() { AddPhases<TutorialDrawBarrierPhase, TutorialSelectUnitPhase2, TutorialDrawMelePhase>(); }

void TutorialTimeScaleTrigger::Created() {
    Character().drawController->onDraw.Add(this, [this] { drawn = true; });
}

}  // namespace Vostrel

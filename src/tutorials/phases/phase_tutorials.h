#pragma once

#include <memory>
#include <vector>

#include "kit/namespaces.h"

namespace Vostrel {

class Tutorial;

/// A stretch of a `Tutorial`, which lasts until its condition holds.
class TutorialPhase : public Tracked {
public:
    virtual void StartPhase();
    virtual void StopPhase();
    virtual bool MoveNextPredicate() { return false; }

    Action OnStart, OnStop;
    Ref<Tutorial> Owner;
};

/// The simple kind of tutorial: it moves through its phases, at most one a frame.
class Tutorial : public Component {
public:
    void Expose(Methods& m) override;

    /// Starts the first phase; without it that phase is only ever stopped.
    virtual void InitTutorial();
    void NextSequence();
    /// Throws once the last phase is over.
    TutorialPhase& CurrentPhase() const { return *phases.at(currentPhase); }
    bool IsOver() const { return currentPhase >= phases.size(); }

protected:
    void Frame() override;

    template <class... Phases>
    void AddPhases() {
        ((phases.emplace_back(std::make_unique<Phases>())->Owner = this), ...);
    }

private:
    std::vector<std::unique_ptr<TutorialPhase>> phases;
    std::size_t currentPhase = 0;
};

/// Pick a unit, then draw.
class Tutorial1 : public Tutorial {
public:
    static inline Ref<Tutorial1> Instance;

private:
    void Created() override;
};

/// The upgrade hint, on level 2.
class Tutorial2 : public Tutorial {
    void Created() override;
};

/// Draw barriers, pick the riot police, draw them.
class Tutorial3 : public Tutorial {
    void Created() override;
};

/// Notes that the player has drawn.
class TutorialTimeScaleTrigger : public Component {
public:
    bool drawn = false;

private:
    void Created() override;
};

}  // namespace Vostrel

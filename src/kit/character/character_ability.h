/*
 * Gives abilities their life cycle. An `AlwaysUpdate` ability starts itself with its component;
 * the other types wait for a call, and report to the owner, which stops the previous ability of
 * that type. While an ability is started, the one step hook that matches `updateMode` leads to
 * `UpdateAbility`.
 */
#pragma once

#include "kit/character/character_base.h"
#include "platform/fields.h"

namespace TRAMELGameKit {

enum class AbilityType { AlwaysUpdate, Movement, Skill };

/// Something that a character does: while it is started, `UpdateAbility` runs in the step that `updateMode` names.
template <class T>
class CharacterAbility : public CharacterComponent<T>, public IAbility {
public:
    enum class UpdateMode { EveryFrame, PhysicsStep, AfterFrame };

    void Describe(Fields& f) override {
        f("_type", Type);
        f("updateMode", updateMode);
    }

    void Expose(Methods& m) override {
        m("StartAbility", this, &CharacterAbility::StartAbility);
        m("StopAbility", this, &CharacterAbility::StopAbility);
    }

    void StartAbility() override {
        // A second start does nothing; in particular, the owner is not told again.
        if (IsAbilityStarted) return;
        // Told before the flag is set, so the previous skill has ended, listeners included, before
        // this one counts as started.
        if (Type == AbilityType::Skill) this->GetOwner()->NotifySkillAbilityStart(this);
        if (Type == AbilityType::Movement) this->GetOwner()->NotifyMovementAbilityStart(this);
        IsAbilityStarted = true;
        OnAbilityStarted();
    }

    void UpdateAbility() override {}

    void StopAbility() override {
        // The flag falls before the event, so a listener may start the ability again.
        if (std::exchange(IsAbilityStarted, false)) OnAbilityEnded();
    }

    AbilityType Type = AbilityType::AlwaysUpdate;
    UpdateMode updateMode = UpdateMode::EveryFrame;
    bool IsAbilityStarted = false;
    Event<> OnAbilityStarted;
    Event<> OnAbilityEnded;

protected:
    void Started() override {
        if (Type == AbilityType::AlwaysUpdate) StartAbility();
    }
    void Frame() override { UpdateIn(UpdateMode::EveryFrame); }
    void PhysicsStep() override { UpdateIn(UpdateMode::PhysicsStep); }
    void AfterFrame() override { UpdateIn(UpdateMode::AfterFrame); }

private:
    void UpdateIn(UpdateMode step) {
        if (IsAbilityStarted && step == updateMode) UpdateAbility();
    }
};

/// The ability that a `FinishLineTrigger` starts.
class CharacterEndSequenceBase : public CharacterAbility<CharacterBase> {};

}  // namespace TRAMELGameKit

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rendering.h"

namespace engine {
struct GraphData;
class AnimationClock;
}  // namespace engine

namespace platform {

/// What the two kinds of player share. It poses the first `ModelRenderer` on its object or below, in game time, or in
/// real time on the "UI" layer. A clip that the model lacks leaves it at rest.
class ModelAnimation : public Component {
public:
    void Describe(Fields& f) override;

    /// Moves on by that many seconds at once.
    virtual void Advance(float seconds) = 0;

    float speed = 1;
    /// By the names that clips give their events.
    std::map<std::string, BindableEvent<>> events;

protected:
    void Enabled() override;
    void Disabled() override;

    Ref<Model> AnimatedModel();
    void Begin(std::string_view clip, float fadeSeconds, float fraction = 0);
    /// Moves the pose on, and raises the events that it passes.
    void AdvancePose(float seconds, float clipSpeed = 1);
    /// How often the current clip has been played through; 1 for a clip that the model lacks.
    float Progress() const;
    const Pose& CurrentPose() const { return pose; }

private:
    void Show();

    Ref<ModelRenderer> renderer;
    Pose pose;
    float fadeRate = 0;
};

/// Plays a model's clips by name. When it is enabled it starts with `startClip`, else "Idle", else the first.
class ClipPlayer : public ModelAnimation {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    void Advance(float seconds) override;

    /// From its start. Playing ends a pause.
    void Play(std::string_view clip);
    /// By its place in the model's file.
    void Play(int index);
    /// Does nothing for the current clip, unless that has played to its end.
    void CrossFade(std::string_view clip, float seconds);
    void Restart();
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool IsPaused() const { return paused; }
    /// The one played or faded to last.
    const std::string& CurrentClip() const { return current; }

    std::string startClip;

private:
    void Enabled() override;
    void PlayNamed(const std::string& clip) { Play(clip); }

    std::string current;
    bool paused = false;
};

/// The parameters, states and transitions of an `Animator`; see docs/content.md.
class AnimationGraph : public Asset {
public:
    AnimationGraph();
    ~AnimationGraph() override;
    void Describe(Fields& f) override;
    void Loaded() override;

    const engine::GraphData& Data() const { return *data; }

private:
    std::unique_ptr<engine::GraphData> data;
};

/// Plays the clips that a state machine chooses. It starts over each time it is enabled.
/// Setting a parameter that the graph lacks does nothing, and reading one gives 0.
class Animator : public ModelAnimation {
public:
    void Describe(Fields& f) override;
    void Expose(Methods& m) override;
    void Advance(float seconds) override;

    bool HasParameter(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// Empty before it has started.
    std::string CurrentState() const;
    /// Jumps into a state at that fraction of its clip. For the current state no behaviour is called.
    void Play(std::string_view state, float fraction = 0);

    Ref<AnimationGraph> graph;
    /// The object is moved by its clips' "travel".
    bool rootMotion = false;

private:
    void Loaded() override;
    void Disabled() override;
    void Enter(int next, float fadeSeconds, float fraction);
    void BeginClip(float fadeSeconds, float fraction);
    void Fire(const std::string& trigger) { SetTrigger(trigger); }
    void TakeTransition();
    void TellBehaviours(bool entered);

    std::map<std::string, float, std::less<>> values;  // those set since it was last disabled
    int state = -1;
};

/// A component on an animator's object that is told when the animator enters and leaves one of `states`.
/// A subclass's `Describe` calls this one.
class StateBehaviour : public Component {
public:
    void Describe(Fields& f) override;

    virtual void StateEntered(Animator& /*animator*/) {}
    virtual void StateLeft(Animator& /*animator*/) {}

    std::vector<std::string> states;
};

/// Keeps its object, a child of a model's object, with one of the model's parts: a placard in a swinging hand.
/// The object's placement in the file is where it is while the model is at rest. It is for show, and moves only
/// when a picture is drawn: no rule may depend on where it is.
class PartFollower : public Component {
public:
    void Describe(Fields& f) override;

    /// The engine calls it before it draws.
    void Follow();

    std::string part;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Started() override;
    /// The parent's, unless its model lacks the part.
    Ref<ModelRenderer> Carrier() const;

    Vec3 restPosition;
    Quat restRotation;
};

}  // namespace platform

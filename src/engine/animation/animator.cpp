/*
 * Runs a graph of states over the clips of a model. The graph is read from data and its names are
 * checked on loading, so that playing can look them up without surprises. Each Advance enters the
 * first state if there is none, takes at most one transition, applies root motion and then moves
 * the pose on. Parameters of every kind are stored as floats, and one that was never set reads as
 * 0. Behaviours on the same object hear of each state entered or left, and may switch the animator
 * off in doing so.
 */
#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "engine/animation/clip.h"
#include "engine/system.h"
#include "platform/animation.h"
#include "platform/fields.h"

namespace engine {

struct GraphData {
    enum class Kind { Float, Integer, Bool, Trigger };

    /// Written "Death", "!Death", "Speed > 0.1", "Speed < 0.1", "Random = 2" or "Random != 2".
    struct Condition {
        // The last line serves both "=" and "!=": equality has to be true for the first and false
        // for the second. The defaults make a bare "Death" mean "Death != 0".
        bool Holds(float value) const {
            if (comparison == ">") return value > bound;
            if (comparison == "<") return value < bound;
            return (value == bound) == (comparison == "=");
        }

        std::string parameter;
        std::string comparison = "!=";
        float bound = 0;
    };

    struct State {
        void Describe(Fields& f) {
            f("clip", clip);
            f("clips", clips);
            f("chosenBy", chosenBy);
            f("speed", speed).AtLeast(0);
        }

        std::string name, clip;
        std::vector<std::string> clips;
        std::string chosenBy;  // the parameter that picks one of `clips` on entry
        float speed = 1;
    };

    struct Transition {
        void Describe(Fields& f) {
            f("from", from);
            f("to", to).NotEmpty();
            f("when", conditions);
            f("after", after).AtLeast(0);
            f("fade", fade).AtLeast(0);
        }

        std::string from;  // empty for any other state
        std::string to;
        std::vector<Condition> conditions;
        float after = 0;  // rounds of the clip
        float fade = 0.15f;
    };

    // Throws for an unknown name, so a returned index is always valid.
    int IndexOf(std::string_view name) const {
        const auto found = std::ranges::find(states, name, &State::name);
        if (found == states.end()) throw std::runtime_error(fmt::format("there is no state \"{}\"", name));
        return static_cast<int>(found - states.begin());
    }

    void CheckParameter(const std::string& name) const {
        if (!parameters.contains(name)) throw std::runtime_error(fmt::format("there is no parameter \"{}\"", name));
    }

    // std::less<> allows a lookup by string_view without building a string.
    std::map<std::string, Kind, std::less<>> parameters;
    std::vector<State> states;  // the first is where it starts
    std::vector<Transition> transitions;
};

// Reads one word or three. "Speed > 0.1" fills all the members, "Death" only the name, and
// "!Death" becomes "Death = 0".
void Read(const Source& source, GraphData::Condition& condition) {
    if (!source.Expect(Value::Kind::Text)) return;
    std::istringstream words(source.value.text);
    words >> condition.parameter;
    if (condition.parameter.starts_with('!')) condition = {condition.parameter.substr(1), "="};
    // A single word that ends the text leaves the comparison as it was set above.
    if (words.eof()) return;
    words >> condition.comparison >> condition.bound;
    const std::string& sign = condition.comparison;
    // The number must end the text: "Speed > 0.1 2" is refused.
    if (!words || !words.eof() || (sign != ">" && sign != "<" && sign != "=" && sign != "!=")) {
        source.Refuse("is not a condition such as \"Death\", \"!Death\" or \"Speed > 0.1\"");
    }
}

// The key is the state's name and also its clip, unless the record sets "clip": a state "Run"
// plays the clip "Run" by default. The order of the keys is kept, which makes the first key the
// starting state.
void Read(const Source& source, std::vector<GraphData::State>& states) {
    if (!source.Expect(Value::Kind::Record)) return;
    for (std::size_t i = 0; i < source.value.keys.size(); ++i) {
        states.push_back({source.value.keys[i], source.value.keys[i]});
        platform::Read(source[i], states.back());
    }
}

}  // namespace engine

namespace platform {

using engine::GraphData;

AnimationGraph::AnimationGraph() : data(std::make_unique<GraphData>()) {}
AnimationGraph::~AnimationGraph() = default;

void AnimationGraph::Describe(Fields& f) {
    f("parameters", data->parameters);
    f("states", data->states).NotEmpty();
    f("transitions", data->transitions);
}

// Looks up every name once, so that a misspelt one fails on loading and not in the middle of play.
// The parameter chosenBy matters only to a state with a list of clips.
void AnimationGraph::Loaded() {
    for (const GraphData::State& state : data->states) {
        if (!state.clips.empty()) data->CheckParameter(state.chosenBy);
    }
    for (const GraphData::Transition& transition : data->transitions) {
        data->IndexOf(transition.to);
        if (!transition.from.empty()) data->IndexOf(transition.from);
        for (const GraphData::Condition& condition : transition.conditions) data->CheckParameter(condition.parameter);
    }
}

void Animator::Describe(Fields& f) {
    ModelAnimation::Describe(f);
    f("graph", graph);
    f("rootMotion", rootMotion);
}

void Animator::Expose(Methods& m) { m("SetTrigger", this, &Animator::Fire); }

void Animator::Loaded() {
    if (!graph) return;
    // TellBehaviours passes over names that match no state without a word, so they are checked
    // here.
    for (const Ref<StateBehaviour>& behaviour : Owner().GetAll<StateBehaviour>()) {
        for (const std::string& name : behaviour->states) graph->Data().IndexOf(name);
    }
}

// With the state at -1 the next Advance starts again from the first state, with all parameters at
// 0. The behaviours get no StateLeft for this.
void Animator::Disabled() {
    ModelAnimation::Disabled();
    values.clear();
    state = -1;
}

bool Animator::HasParameter(std::string_view name) const { return graph && graph->Data().parameters.contains(name); }

void Animator::SetFloat(std::string_view name, float value) {
    // A parameter the graph does not have is ignored, so one caller can serve different graphs.
    if (HasParameter(name)) values[std::string(name)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? 0 : found->second;
}

std::string Animator::CurrentState() const { return state < 0 ? "" : graph->Data().states[state].name; }

void Animator::Play(std::string_view name, float fraction) {
    const int next = graph->Data().IndexOf(name);
    // Playing the current state again restarts its clip without telling the behaviours. Another
    // state is entered without a fade.
    next == state ? BeginClip(0, fraction) : Enter(next, 0, fraction);
}

void Animator::Advance(float seconds) {
    if (!graph) return;
    if (state < 0) Enter(0, 0, 0);
    // Entering the first state may have disabled this animator, which puts the state back to -1;
    // the same can happen in a transition, hence the second check. At speed 0 no transition is
    // taken.
    if (state >= 0 && speed > 0) TakeTransition();
    if (state < 0) return;  // a behaviour has switched it off
    const float clipSpeed = graph->Data().states[state].speed;
    const engine::Clip* clip = CurrentPose().current.clip;
    // A clip that does not loop stops moving its object once it is played out. With a travel of 2
    // along z, a speed of 1.5 and a state speed of 1, a step of 0.02 seconds moves the object 0.06
    // along its own z axis.
    if (rootMotion && clip && clip->travel != Vec3(0) && (clip->loop || Progress() < 1)) {
        Owner().SetPosition(Owner().ToWorld(clip->travel * (seconds * speed * clipSpeed)));
    }
    // The state's speed is passed separately because it applies to the current clip only, not to
    // the fade or the clip being left.
    AdvancePose(seconds * speed, clipSpeed);
}

// The first transition in the list that fits wins. One without `from` leaves out its own target,
// or it would enter that state again on every step. Progress counts whole rounds, so an `after` of
// 1.5 waits for one and a half playings.
void Animator::TakeTransition() {
    const GraphData& data = graph->Data();
    const std::string& here = data.states[state].name;
    const auto holds = [this](const GraphData::Condition& test) { return test.Holds(GetFloat(test.parameter)); };
    const auto taken = std::ranges::find_if(data.transitions, [&](const GraphData::Transition& way) {
        return (way.from.empty() ? way.to != here : way.from == here) && Progress() >= way.after &&
               std::ranges::all_of(way.conditions, holds);
    });
    if (taken == data.transitions.end()) return;
    // Only the triggers of the transition taken are used up; others stay set. This comes before
    // Enter, so a trigger set by a behaviour on entry is kept.
    for (const GraphData::Condition& condition : taken->conditions) {
        if (data.parameters.at(condition.parameter) == GraphData::Kind::Trigger) ResetTrigger(condition.parameter);
    }
    Enter(data.IndexOf(taken->to), taken->fade, 0);
}

// The old state is still current while its behaviours hear StateLeft, and the new clip has begun
// by the time of StateEntered.
void Animator::Enter(int next, float fadeSeconds, float fraction) {
    if (state >= 0) TellBehaviours(false);
    state = next;
    BeginClip(fadeSeconds, fraction);
    TellBehaviours(true);
}

void Animator::BeginClip(float fadeSeconds, float fraction) {
    const GraphData::State& entered = graph->Data().states[state];
    // This is -1 without a list, and then the single clip is played. With three clips a parameter
    // of 5 picks the last and -1 the first.
    const int last = static_cast<int>(entered.clips.size()) - 1;
    Begin(last < 0 ? entered.clip : entered.clips[std::clamp(GetInteger(entered.chosenBy), 0, last)], fadeSeconds,
          fraction);
}

void Animator::TellBehaviours(bool entered) {
    // Taken once, so that all behaviours hear of the same state even if one of them changes it
    // meanwhile.
    const std::string name = CurrentState();
    for (const Ref<StateBehaviour>& behaviour : Owner().GetAll<StateBehaviour>()) {
        if (!behaviour->IsOn() || std::ranges::find(behaviour->states, name) == behaviour->states.end()) continue;
        engine::Guard(Owner(), [&] { entered ? behaviour->StateEntered(*this) : behaviour->StateLeft(*this); });
    }
}

void StateBehaviour::Describe(Fields& f) { f("states", states).NotEmpty(); }

}  // namespace platform

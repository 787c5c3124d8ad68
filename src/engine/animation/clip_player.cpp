/*
 * Moves the playing clips on and hands the resulting poses to the model renderers. The clock steps
 * in the animation phase and calls Advance on each running animation. AdvancePose then moves the
 * clip times and the fade, shows the pose and calls the listeners of clip events. ClipPlayer
 * chooses clips by name or index, and PartFollower reads the pose of its parent's renderer to keep
 * its object on a moving part.
 */
#include "engine/render/model_data.h"
#include "engine/render/stage.h"
#include "engine/system.h"
#include "platform/animation.h"
#include "platform/fields.h"
#include "platform/time.h"

namespace engine {

class AnimationClock : public System {
public:
    AnimationClock() : System(Phase::Animation) {}

    void Step() override {
        // An Advance can enable, disable or destroy animations, so the loop runs over a snapshot
        // and tests each reference again when its turn comes.
        for (const Ref<ModelAnimation>& animation : animations.Snapshot()) {
            if (!animation || !animation->IsRunning()) continue;
            // Objects on the UI layer are advanced by real time instead of game time.
            const bool realTime = animation->Owner().layer == Layer::UI;
            Guard(animation->Owner(), [&] { animation->Advance(realTime ? Time::RealDelta() : Time::Delta()); });
        }
    }

    Roster<ModelAnimation> animations;
};

namespace {

/// Whether a moment of the clip lies in [from, to), in any of its rounds.
bool Passes(const Clip& clip, float moment, float from, float to) {
    // Shifts the moment to its first round that is not before `from`. In a two-second loop an
    // event at 0.5 is tested at 4.5 for a step from 4.4 to 4.6. As `to` is excluded, an event on
    // the border of two steps is called once, in the later one.
    if (clip.loop) moment += std::ceil((from - moment) / clip.seconds) * clip.seconds;
    return moment >= from && moment < to;
}

}  // namespace
}  // namespace engine

namespace platform {

void ModelAnimation::Describe(Fields& f) {
    f("speed", speed).AtLeast(0);
    f("events", events);
}

void ModelAnimation::Enabled() { RunState<engine::AnimationClock>().animations.Add(this); }
void ModelAnimation::Disabled() { RunState<engine::AnimationClock>().animations.Remove(this); }

Ref<Model> ModelAnimation::AnimatedModel() {
    // The renderer is searched for until one is found and then kept.
    if (!renderer) renderer = Owner().GetInChildren<ModelRenderer>(Search::All);
    return renderer ? renderer->model : nullptr;
}

void ModelAnimation::Begin(std::string_view clip, float fadeSeconds, float fraction) {
    const Ref<Model> model = AnimatedModel();
    const engine::Clip* next = model ? model->FindClip(clip) : nullptr;
    // A fade that has hardly begun is dropped, since the older clip is still the one that shows.
    if (pose.weight >= 0.5f) pose.previous = pose.current;
    // An unknown clip leaves a null one here, which shows the model at rest.
    pose.current = {next, next ? fraction * next->seconds : 0};
    pose.weight = fadeSeconds > 0 ? 0 : 1;
    // A fade of 0.25 seconds gives a rate of 4, so the weight is 0.4 after 0.1 seconds.
    fadeRate = fadeSeconds > 0 ? 1 / fadeSeconds : 0;
    Show();
}

void ModelAnimation::AdvancePose(float seconds, float clipSpeed) {
    // These are copies, because a listener below may begin another clip while the events of this
    // one are still being gone through.
    const auto [clip, from] = pose.current;
    const float to = from + seconds * clipSpeed;
    // The time is not wrapped in a loop, since Progress counts rounds with it and Clip::At does
    // the wrapping.
    pose.current.seconds = to;
    pose.previous.seconds += seconds;
    pose.weight = std::min(1.0f, pose.weight + fadeRate * seconds);
    Show();
    if (!clip) return;
    for (const auto& [name, moment] : clip->events) {
        const auto listeners = events.find(name);
        if (listeners != events.end() && engine::Passes(*clip, moment, from, to)) listeners->second();
    }
}

float ModelAnimation::Progress() const {
    // No clip counts as played out, so a transition that waits for one round is not held up.
    return pose.current.clip ? pose.current.seconds / pose.current.clip->seconds : 1;
}

void ModelAnimation::Show() {
    if (renderer) renderer->pose = pose;
}

void ClipPlayer::Describe(Fields& f) {
    ModelAnimation::Describe(f);
    f("startClip", startClip);
}

void ClipPlayer::Expose(Methods& m) {
    m("Play", this, &ClipPlayer::PlayNamed);
    m("Restart", this, &ClipPlayer::Restart);
}

// The named start clip comes first, then "Idle", then the first clip of the model.
void ClipPlayer::Enabled() {
    ModelAnimation::Enabled();
    const Ref<Model> model = AnimatedModel();
    if (!startClip.empty()) return Play(startClip);
    model && model->FindClip("Idle") ? Play("Idle") : Play(0);
}

void ClipPlayer::Advance(float seconds) {
    if (!paused) AdvancePose(seconds * speed);
}

void ClipPlayer::Play(std::string_view clip) {
    current = std::string(clip);
    Restart();
}

void ClipPlayer::Play(int index) {
    const Ref<Model> model = AnimatedModel();
    // The index is tested here, against a signed size, because the vector's own operator does not
    // test it.
    const bool exists = model && index >= 0 && index < std::ssize(model->Data().clips);
    Play(exists ? model->Data().clips[index].first : "");
}

// Can be called again and again with the same name: a clip that loops or is not yet finished plays
// on, and one that has ended begins anew. A pause ends in either case.
void ClipPlayer::CrossFade(std::string_view clip, float seconds) {
    const engine::Clip* playing = CurrentPose().current.clip;
    paused = false;
    if (clip == current && (!playing || playing->loop || Progress() < 1)) return;
    current = std::string(clip);
    Begin(current, seconds);
}

void ClipPlayer::Restart() {
    paused = false;
    Begin(current, 0);
}

void PartFollower::Describe(Fields& f) { f("part", part).NotEmpty(); }

// Follow always starts from this rest placement, so its moves do not add up from call to call.
void PartFollower::Created() {
    restPosition = Owner().LocalPosition();
    restRotation = Owner().LocalRotation();
}

void PartFollower::Enabled() { RunState<engine::Stage>().followers.Add(this); }
void PartFollower::Disabled() { RunState<engine::Stage>().followers.Remove(this); }

void PartFollower::Started() {
    // A wrong part or parent is reported once at the start; later on Follow just does nothing when
    // the carrier is missing.
    if (!Carrier()) throw std::runtime_error("the parent has no model with a part \"" + part + "\"");
}

Ref<ModelRenderer> PartFollower::Carrier() const {
    const Ref<ModelRenderer> renderer = Owner().Parent() ? Owner().Parent()->Get<ModelRenderer>() : nullptr;
    return renderer && renderer->model && renderer->model->Data().boneOfPart.contains(part) ? renderer : nullptr;
}

void PartFollower::Follow() {
    // An object with no children and no renderer has nothing to show, so the bone is not worked
    // out for it.
    const bool carriesSomething = Owner().ChildCount() > 0 || Get<Renderer>();
    const Ref<ModelRenderer> renderer = carriesSomething ? Carrier() : nullptr;
    if (!renderer) return;
    const engine::ModelData& model = renderer->model->Data();
    const Mat4 bone = engine::PlaceBone(model.bones, renderer->pose, model.boneOfPart.at(part));
    Owner().SetLocalPosition(bone * Vec4(restPosition, 1));
    // The third and second columns are the bone's forward and up axes. Its scale affects the
    // position but is not given to the object.
    Owner().SetLocalRotation(LookRotation(bone[2], bone[1]) * restRotation);
}

}  // namespace platform

/*
 * Works out where each bone of a model is at a moment of a clip. Clip::At turns seconds into a
 * fraction of a track, Track::At blends the two keys around it, and the offsets of the current and
 * previous clip are mixed by the weight of the pose. Each offset becomes a matrix about the pivot
 * of its bone, and these are multiplied from parent to child.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include "platform/fields.h"

namespace engine {
namespace {

/// Where a moment lies among `count` keys: 1.5 is half way from the second to the third.
float KeyPosition(const std::vector<float>& keys, std::size_t count, float fraction, bool loop) {
    // A loop has one gap more, from the last key back to the first. With four keys a fraction of
    // 0.5 gives 2 in a loop and 1.5 otherwise.
    if (keys.empty()) return fraction * static_cast<float>(loop ? count : count - 1);
    const auto next = std::ranges::upper_bound(keys, fraction);
    const auto last = static_cast<float>(count - 1);
    if (next != keys.begin() && next != keys.end()) {
        // Keys 0, 0.4 and 1 at 0.7 give 1 + 0.3 / 0.6 = 1.5.
        return static_cast<float>(next - keys.begin() - 1) + InverseLerp(next[-1], *next, fraction);
    }
    if (!loop) return next == keys.begin() ? 0 : last;
    // The gap across the end of a loop: with keys 0.2 and 0.8, a fraction of 0.9 gives 1.25, and
    // 0.1 counts as 1.1 and gives 1.75.
    return last + InverseLerp(keys.back(), keys.front() + 1, next == keys.begin() ? fraction + 1 : fraction);
}

Offset OffsetAt(const Pose::Moment& moment, std::size_t bone) {
    return moment.clip ? moment.clip->At(bone, moment.seconds) : Offset();
}

Offset OffsetAt(const Pose& pose, std::size_t bone) {
    Offset to = OffsetAt(pose.current, bone);
    if (pose.weight >= 1) return to;
    const Offset from = OffsetAt(pose.previous, bone);
    return {Lerp(from.move, to.move, pose.weight), Lerp(from.turn, to.turn, pose.weight),
            Lerp(from.scale, to.scale, pose.weight)};
}

Mat4 Displacement(const Bone& bone, const Offset& offset) {
    Mat4 displacement = Placement(bone.pivot + offset.move, Euler(offset.turn), offset.scale);
    // Moves the pivot to the origin before the turn and the scale, so a bone at rest gives the
    // identity.
    displacement[3] = displacement * Vec4(-bone.pivot, 1);
    return displacement;
}

}  // namespace

void Track::Describe(Fields& f) {
    f("move", move);
    f("turn", turn);
    f("scale", scale);
    f("keys", keys);
    f("spin", spin);
    f("ease", ease);
    f("times", times).Above(0);
    f("delay", delay);
    f("lag", lag);
    // KeyPosition searches the keys by halves, which needs them sorted. A single value never
    // consults them, so it may differ in number.
    if (!std::ranges::is_sorted(keys)) f.Refuse("keys", "must be in rising order");
    for (const auto* values : {&move, &turn, &scale}) {
        if (!keys.empty() && values->size() > 1 && values->size() != keys.size()) {
            f.Refuse("keys", "must be as many as the values");
        }
    }
}

Offset Track::At(float fraction, bool loop) const {
    const auto sample = [&](const std::vector<Vec3>& values, Vec3 rest) {
        if (values.size() < 2) return values.empty() ? rest : values.front();
        const float position = KeyPosition(keys, values.size(), fraction, loop);
        const int key = FloorToInt(position);
        // The remainder closes the loop: with four values a position of 3.5 blends the last with
        // the first.
        return LerpUnclamped(values[key % values.size()], values[(key + 1) % values.size()],
                             Eased(ease, position - static_cast<float>(key)));
    };
    // Spin is added without easing: 360 degrees give 90 at a quarter of the clip.
    return {sample(move, Vec3(0)), sample(turn, Vec3(0)) + spin * fraction, sample(scale, Vec3(1))};
}

void Clip::Describe(Fields& f) {
    f("seconds", seconds).AtLeast(0.01);
    f("loop", loop);
    f("parts", tracks);
    f("events", events);
    f("travel", travel);
}

Offset Clip::At(std::size_t bone, float time) const {
    if (bone >= bindings.size() || !bindings[bone].track) return {};
    const auto [track, mirrored] = bindings[bone];
    // One second into a two-second clip with a delay of 0.1 gives 0.4. A lag of 0.5 makes that
    // -0.1 for the mirrored twin, which is 0.9 of the round before in a loop and is held at 0
    // otherwise.
    const float played = time / seconds - track->delay - (mirrored ? track->lag : 0);
    const float rounds = (loop ? played : Clamp01(played)) * track->times;
    // Repeat would take a finished clip back to 0, so its end is held at 1.
    Offset offset = track->At(!loop && played >= 1 ? 1 : Repeat(rounds, 1), loop);
    if (mirrored) {
        offset.move *= Vec3(-1, 1, 1);
        offset.turn *= Vec3(1, -1, -1);
    }
    return offset;
}

void PlaceBones(std::span<const Bone> bones, const Pose& pose, const Mat4& placement, std::vector<Mat4>& placed) {
    placed.assign(bones.size(), placement);
    // Without a current clip the model is at rest, but a fade still has to bring it there from the
    // previous one.
    if (!pose.current.clip && pose.weight >= 1) return;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        placed[i] = (i == 0 ? placement : placed[bones[i].parent]) * Displacement(bones[i], OffsetAt(pose, i));
    }
}

// Climbs through the parents to the first bone, so it needs no list of placed bones.
Mat4 PlaceBone(std::span<const Bone> bones, const Pose& pose, int bone) {
    const Mat4 own = Displacement(bones[bone], OffsetAt(pose, bone));
    return bone == 0 ? own : PlaceBone(bones, pose, bones[bone].parent) * own;
}

}  // namespace engine

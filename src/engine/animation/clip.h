#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/curve.h"
#include "platform/rendering.h"

namespace engine {

using namespace platform;

/// A part of a model that some clip moves. The first is the whole model, and parents come before their children.
struct Bone {
    int parent = -1;
    Vec3 pivot;
};

/// How far a bone is from rest.
struct Offset {
    Vec3 move, turn, scale{1};
};

/// The keys of one part in one clip.
struct Track {
    void Describe(Fields& f);
    Offset At(float fraction, bool loop) const;

    std::vector<Vec3> move, turn, scale;
    std::vector<float> keys;  // fractions of the clip; evenly spaced when empty
    Vec3 spin;                // degrees in one playing
    Ease ease = Ease::InOutSine;
    float times = 1;
    float delay = 0;  // a fraction of the clip
    float lag = 0;    // more delay for the left twin of a mirrored part
};

struct Clip {
    struct Binding {
        const Track* track = nullptr;
        bool mirrored = false;
    };

    void Describe(Fields& f);
    Offset At(std::size_t bone, float time) const;

    float seconds = 1;
    bool loop = true;
    std::map<std::string, Track> tracks;
    std::map<std::string, float> events;  // seconds
    Vec3 travel;                          // metres a second of root motion
    std::vector<Binding> bindings;        // by bone
};

/// Where each bone has taken its part, after `placement`.
void PlaceBones(std::span<const Bone> bones, const Pose& pose, const Mat4& placement, std::vector<Mat4>& placed);

/// The same for one bone, in the model's own space.
Mat4 PlaceBone(std::span<const Bone> bones, const Pose& pose, int bone);

}  // namespace engine

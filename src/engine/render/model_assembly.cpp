/*
 * Turns the parts of a model into a flat list of placed pieces and the bones that move them. Parts
 * first become joints, two for one mirrored in x; clips are checked against those names; then each
 * joint finds its bone and adds a piece for each copy of its contents. Bones and clip bindings
 * grow together, so one index serves both. Pieces of an included model are copied in, which
 * requires that model to be assembled already. Broken references are thrown as errors that name
 * the part or clip.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/render/model_data.h"

namespace engine {
namespace {

constexpr const char* WHOLE_MODEL = "root";
constexpr float BOUNDS_TOLERANCE = 0.01f;

Mat4 Scaling(Vec3 scale) { return Placement({}, {}, scale); }
Mat4 Shift(Vec3 by) { return Placement(by, {}, Vec3(1)); }

/// A part, or one side of a part that is mirrored in x: "arm" gives "armR" and "armL".
struct Joint {
    std::string name;
    std::string partName;
    const Part* part;
    bool mirrored;
};

class Assembly {
public:
    explicit Assembly(ModelData& model) : model(model) {}

    void Run() {
        // All joints must exist before the next steps, because tracks and parents may name parts
        // that come later in the list.
        for (const auto& [name, part] : model.parts) AddJoints(name, part);
        for (const auto& [name, clip] : model.clips) CheckTracks(name, clip);
        // Bone 0 moves the whole model, and parts without a parent or a track of their own end up
        // on it.
        AddBone({WHOLE_MODEL, WHOLE_MODEL, nullptr, false}, {});
        model.boneOfPart[WHOLE_MODEL] = 0;
        for (const Joint& joint : joints) AddPieces(joint);
        if (model.bones.size() > MOST_BONES) throw std::runtime_error("its clips move too many parts");
    }

private:
    template <class... Args>
    [[noreturn]] static void Refuse(const Joint& joint, fmt::format_string<Args...> why, Args&&... args) {
        throw std::runtime_error("part " + joint.partName + ": " + fmt::format(why, std::forward<Args>(args)...));
    }

    void AddJoints(const std::string& name, const Part& part) {
        // Only mirroring in x makes a second joint, so that each side can move by itself.
        // Mirroring in z just adds copies to the same joint.
        if (part.mirror != Part::Mirror::x && part.mirror != Part::Mirror::xz) {
            joints.push_back({name, name, &part, false});
            return;
        }
        // The side is judged by where the part was placed: "arm" at x = -0.3 is itself "armL", and
        // its twin is "armR".
        const bool givenOnTheRight = part.at.x >= 0;
        joints.push_back({name + (givenOnTheRight ? "R" : "L"), name, &part, false});
        joints.push_back({name + (givenOnTheRight ? "L" : "R"), name, &part, true});
    }

    void CheckTracks(const std::string& clipName, const Clip& clip) const {
        for (const auto& track : clip.tracks) {
            const std::string& name = track.first;
            // A track may name one side or the part as a whole. Checking here keeps a misspelt
            // name from being ignored in silence.
            const auto isMeant = [&](const Joint& joint) { return joint.name == name || joint.partName == name; };
            if (name == WHOLE_MODEL || std::ranges::any_of(joints, isMeant)) continue;
            throw std::runtime_error(fmt::format("clip {}: there is no part \"{}\"", clipName, name));
        }
    }

    static Clip::Binding Bind(const Clip& clip, const Joint& joint) {
        // A track for this very side wins and is played as written. One for the whole part is
        // shared, and the twin plays it mirrored: "arm" moves "armR" plainly and "armL" in reverse
        // when the part was given on the right.
        if (const auto own = clip.tracks.find(joint.name); own != clip.tracks.end()) return {&own->second, false};
        const auto shared = clip.tracks.find(joint.partName);
        return {shared == clip.tracks.end() ? nullptr : &shared->second, joint.mirrored};
    }

    int AddBone(const Joint& joint, Bone bone) {
        // Every clip gets a binding for each new bone, null where it has no track, so that binding
        // i belongs to bone i.
        for (auto& [name, clip] : model.clips) clip.bindings.push_back(Bind(clip, joint));
        model.bones.push_back(bone);
        return static_cast<int>(model.bones.size()) - 1;
    }

    /// The twin of a mirrored part hangs on the twin of a mirrored parent.
    const Joint& ParentOf(const Joint& joint) const {
        const std::string& name = joint.part->parent;
        const auto found = std::ranges::find_if(joints, [&](const Joint& other) {
            // A full name such as "armL" picks that side for any child; the plain "arm" picks the
            // parent on the child's own side. A child that is not mirrored gets the side that was
            // given.
            return other.name == name || (other.partName == name && other.mirrored == joint.mirrored);
        });
        if (found == joints.end()) Refuse(joint, "there is no parent \"{}\"", name);
        return *found;
    }

    /// A part that no clip moves shares its parent's bone.
    int BoneOf(const Joint& joint) {
        if (const auto known = model.boneOfPart.find(joint.name); known != model.boneOfPart.end()) return known->second;
        // A joint met again before its bone is known must be among its own ancestors, as when a
        // hangs on b and b on a. Without this the recursion would not end.
        if (!begun.insert(joint.name).second) Refuse(joint, "is its own parent");
        // The parent is settled first, so a bone's index is higher than that of its parent.
        int bone = joint.part->parent.empty() ? 0 : BoneOf(ParentOf(joint));
        if (std::ranges::any_of(model.clips, [&](const auto& clip) { return Bind(clip.second, joint).track; })) {
            // Without a pivot, a part turns about its own position.
            const Vec3 pivot = joint.part->pivot.value_or(joint.part->at);
            bone = AddBone(joint, {bone, pivot * Vec3(joint.mirrored ? -1 : 1, 1, 1)});
        }
        return model.boneOfPart[joint.name] = bone;
    }

    static std::vector<Mat4> Copies(const Joint& joint) {
        const Part& part = *joint.part;
        const Vec3 hub = part.pivot.value_or(Vec3(0));
        std::vector<Mat4> copies{Placement(part.at, Euler(part.turn), part.scale)};
        const auto addCopies = [&copies](std::size_t count, const Mat4& change) {
            // Reads only the first `count` entries, which are the ones present before this
            // repetition, while new ones are added behind them.
            for (std::size_t i = 0; i < count; ++i) copies.push_back(change * copies[i]);
        };
        // Each repetition multiplies all copies made so far: counts of 3 and 2 give 6.
        for (const Part::Repetition& repetition : part.repetitions) {
            const std::size_t count = copies.size();
            for (int i = 1; i < repetition.count; ++i) {
                const auto n = static_cast<float>(i);
                // Moves the hub to the origin, turns, and moves it back with the step added. Copy
                // n comes straight from the original, so no error builds up. The hub is the
                // model's origin unless a pivot is given: a part at x = 1 with a quarter turn and
                // a count of 4 forms a ring about it.
                addCopies(count,
                          Placement(hub + repetition.step * n, Euler(repetition.turn * n), Vec3(1)) * Shift(-hub));
            }
        }
        if (part.mirror == Part::Mirror::z || part.mirror == Part::Mirror::xz) {
            addCopies(copies.size(), Scaling({1, 1, -1}));
        }
        if (joint.mirrored) {
            // Replaces the copies instead of adding to them, since the given side has its own
            // joint.
            for (Mat4& copy : copies) copy = Scaling({-1, 1, 1}) * copy;
        }
        return copies;
    }

    Paint Resolve(const Joint& joint, const Paint& paint) const {
        if (paint.role.empty()) return paint;
        const auto found = model.colors.find(paint.role);
        if (found == model.colors.end()) Refuse(joint, "the model has no colour \"{}\"", paint.role);
        // The role stays beside its colour, so that a model including this one can recolour it.
        return {found->second, paint.role};
    }

    std::vector<Piece> Included(const Joint& joint) const {
        const ModelData& other = joint.part->model->Data();
        // The flag is set at the end of Assemble, so a model still being assembled is met here
        // only through a circle of inclusions.
        if (!other.assembled) Refuse(joint, "includes a model that includes this one");
        for (const auto& [role, paint] : joint.part->recolors) {
            if (!other.colors.contains(role)) Refuse(joint, "the included model has no colour \"{}\"", role);
        }
        std::vector<Piece> pieces = other.pieces;
        for (Piece& piece : pieces) {
            for (Paint* paint : {&piece.paint, &piece.topPaint}) {
                // Roles of the included model mean nothing in this one: a paint without a recolour
                // keeps just its colour, and a recoloured one takes the role it is given here.
                const auto recolor = joint.part->recolors.find(paint->role);
                *paint = recolor == joint.part->recolors.end() ? Paint{paint->color} : Resolve(joint, recolor->second);
            }
        }
        return pieces;
    }

    void AddPieces(const Joint& joint) {
        const Part& part = *joint.part;
        const int bone = BoneOf(joint);
        std::vector<Piece> contents = part.model ? Included(joint) : std::vector<Piece>();
        if (part.shape) {
            contents.push_back(
                {*part.shape, Mat4(1), Resolve(joint, part.paint), Resolve(joint, part.topPaint.value_or(part.paint))});
        }
        for (const Mat4& copy : Copies(joint)) {
            for (Piece piece : contents) {
                // The piece's own placement applies first, then that of the copy.
                piece.placement = copy * piece.placement;
                // A glow on either the part or the included piece is enough, whereas a shadow
                // needs the consent of both.
                piece.glows |= part.glows;
                piece.castsShadow &= part.castsShadow;
                // An included model moves as one piece on this joint's bone; its own bones are
                // left behind.
                piece.bone = bone;
                model.pieces.push_back(std::move(piece));
            }
        }
    }

    ModelData& model;
    std::vector<Joint> joints;
    std::set<std::string> begun;
};

}  // namespace

void ModelData::Assemble() {
    Assembly(*this).Run();
    // Needs the finished pieces. The flag comes last, so a model whose assembly throws cannot be
    // included.
    bounds = BoundsWhenPlaced(Mat4(1));
    assembled = true;
}

Bounds ModelData::BoundsWhenPlaced(const Mat4& placement) const {
    // Starts empty so that the origin is not drawn into the box; a model without points gets
    // default bounds.
    std::optional<Bounds> box;
    for (const Piece& piece : pieces) {
        const Mat4 toBox = placement * piece.placement;
        // Placing the surface points themselves gives a tighter box than turning the corners of a
        // box would. The tolerance applies before placement, so a large scale enlarges the error
        // too, and movement by clips is not counted.
        for (const Surface::Point& point : Tessellate(piece.shape, BOUNDS_TOLERANCE).points) {
            const Vec3 placed = toBox * Vec4(point.position, 1);
            box = box.value_or(Bounds{placed, placed}).Joined({placed, placed});
        }
    }
    return box.value_or(Bounds());
}

}  // namespace engine

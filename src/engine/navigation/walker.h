#pragma once

#include "engine/navigation/walkable_ground.h"

namespace engine {

/// A `NavAgent` for as long as it runs without a break. It finds its own paths: the crowd's queue would leave it
/// waiting most of the time.
class Walker final : public Tracked {
public:
    explicit Walker(NavAgent& agent);
    Walker(const Walker&) = delete;
    ~Walker() override;

    /// Joins a crowd if it has none, or if its object was put elsewhere. Says whether it is in one.
    bool Settle();
    bool PlaceAt(Vec3 position);

    void SetDestination(Vec3 destination);
    Vec3 Destination() const;
    void ClearPath();
    bool IsPending() const { return pending; }
    PathStatus Status() const { return crowd ? status : PathStatus::None; }
    Vec3 Velocity() const;
    AreaMask AreasAhead(float distance) const;

    /// The crowd's calls, in the order of a frame.
    void MeshChanged();
    void Plan(float seconds);
    void Steer();
    void MoveObject(float seconds);

private:
    dtCrowdAgent& Member() const { return crowd->Agent(slot); }
    Vec3 Position() const { return ToVec3(Member().npos); }
    Vec3 PathEnd() const { return ToVec3(Member().targetPos); }
    Vec3 Heading() const;
    void Leave();
    void StandAt(MeshPoint point);
    void WatchProgress(float seconds);
    bool IsBesideStopped() const;
    bool HasArrived() const;
    bool IsQueuing() const;
    bool WaitsFor(const Walker& other) const;
    void Turn(float seconds);

    NavAgent& agent;
    Ref<Crowd> crowd;
    int slot = -1;
    Vec3 leftAt;  // the object's position, as last set from here

    std::optional<Vec3> destination;  // in the world
    PathStatus status = PathStatus::None;
    bool pending = false;
    bool needsPlan = false;
    float sincePlan = 0;
    float remaining = 0;   // straight to the path's end
    bool resting = false;  // there, or behind others who are

    Vec3 watchedFrom;
    float watchedFor = 0;
    bool squeezing = false;  // jammed with other walkers, so it makes itself thin for a while
};

}  // namespace engine

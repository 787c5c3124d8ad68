/*
 * Steers one agent as a member of a Detour crowd. Settle and PlaceAt give it a slot, Plan turns
 * its destination into a corridor, Steer decides whether it walks, rests or squeezes through, and
 * MoveObject carries the result to the object. The destination and leftAt are in the world, while
 * Position and PathEnd are in the surface's space. Methods that use Member need a crowd, which can
 * vanish when a mesh is replaced.
 */
#include "engine/navigation/walker.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/navigation/navigation_system.h"

namespace engine {
namespace {

using navigation_settings::PLACEMENT_RANGE;
using navigation_settings::WalkingAgent;

constexpr float SAME_PLACE = 0.02f;
constexpr float ARRIVAL_RANGE = 0.1f;
constexpr float WALL_RANGE = 0.25f;
constexpr float QUEUE_GAP = 0.1f;  // between two bodies
/// One who rests goes on resting when nudged this much, or a crowd at a wall would never be still.
constexpr float RESTING_SLACK = 0.2f;
/// A cut-off walker looks ahead again this often, since what it saw first may have been a house.
constexpr float REPLAN_SECONDS = 0.5f;
/// Two at a narrow gap can block each other for ever. Getting no further than this in that time is a jam.
constexpr float JAM_DISTANCE = 0.25f;
constexpr float JAM_SECONDS = 2;

float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Flattened(a - b)); }
void Store(float* xyz, Vec3 value) { std::copy_n(&value.x, 3, xyz); }

}  // namespace

Walker::Walker(NavAgent& agent) : agent(agent) { RunState<NavigationSystem>().walkers.emplace_back(this); }
// The crowd holds a plain pointer to the walker, so the slot must be given up first.
Walker::~Walker() { Leave(); }

void Walker::Leave() {
    if (crowd) crowd->Leave(slot);
    crowd = nullptr;
}

bool Walker::Settle() {
    const Vec3 position = agent.Owner().Position();
    // leftAt is where the walker last put the object. If the object is now elsewhere, other code
    // has moved it, and it needs a new place on the mesh. Height is ignored.
    if (crowd && (!agent.updatesPosition || FlatDistance(position, leftAt) < SAME_PLACE)) return true;
    Leave();
    return PlaceAt(position);
}

bool Walker::PlaceAt(Vec3 position) {
    const auto found = RunState<NavigationSystem>().Nearest(position, PLACEMENT_RANGE);
    if (!found) return false;
    // Left only once a new point is known, so a failed warp keeps the old place. Leaving before
    // OpenCrowd frees the slot, which can save a full crowd from being replaced.
    Leave();
    Crowd& chosen = found->ground->OpenCrowd();
    slot = chosen.Join(*this, &found->point.position.x, WalkingAgent(agent.radius, agent.speed, agent.acceleration));
    if (slot < 0) return false;
    crowd = chosen;
    StandAt(found->point);
    // This is the object's position, not the mesh point, which may be some way off. Otherwise the
    // next Settle would take the gap for a move and place the walker again.
    leftAt = position;
    resting = false;
    pending = destination.has_value();
    return true;
}

void Walker::StandAt(MeshPoint point) {
    dtCrowdAgent& member = Member();
    Store(member.npos, point.position);
    // The corridor shrinks to one polygon, and the walls and corners known from the old place are
    // dropped, since they would mislead the steering.
    member.corridor.reset(point.polygon, member.npos);
    member.boundary.reset();
    member.state = DT_CROWDAGENT_STATE_WALKING;
    member.targetState = DT_CROWDAGENT_TARGET_NONE;
    member.ncorners = 0;
    Store(member.dvel, {});
    // A destination that was kept needs a new corridor from here. Without one, Plan just clears
    // the flag.
    needsPlan = true;
}

void Walker::SetDestination(Vec3 newDestination) {
    // Setting the same destination in each frame thus neither plans again nor wakes a resting
    // walker.
    if (destination && glm::distance(*destination, newDestination) < SAME_PLACE) return;
    destination = newDestination;
    pending = needsPlan = true;
    resting = false;
}

Vec3 Walker::Destination() const { return destination.value_or(agent.Owner().Position()); }

void Walker::ClearPath() {
    destination.reset();
    status = PathStatus::None;
    pending = resting = false;
    if (crowd) StandAt({Member().corridor.getFirstPoly(), Position()});
}

Vec3 Walker::Velocity() const { return crowd ? crowd->ground.Rotation() * ToVec3(Member().vel) : Vec3(); }

AreaMask Walker::AreasAhead(float distance) const {
    // The corridor holds at least the polygon that StandAt gave it, as AreasAlong requires.
    const dtPathCorridor& corridor = Member().corridor;
    const std::span polygons(corridor.getPath(), corridor.getPathCount());
    return crowd->mesh.AreasAlong(Position(), ToVec3(corridor.getTarget()), polygons, distance);
}

Vec3 Walker::Heading() const {
    const dtCrowdAgent& member = Member();
    return Normalized(Flattened((member.ncorners > 0 ? ToVec3(member.cornerVerts) : PathEnd()) - Position()));
}

void Walker::MeshChanged() {
    // Rebuilt tiles give their polygons new references, so even a walker whose ground is unchanged
    // must look up its polygon again.
    auto point = crowd->mesh.Nearest(Position(), 0.1f);
    if (!point) {
        // Carved over: the side that it came from is preferred, so that a wall is not a way through.
        const Vec3 behind = status == PathStatus::None ? Position() : Position() - Heading() * 0.2f;
        point = crowd->mesh.Nearest(behind, PLACEMENT_RANGE);
    }
    if (point) return StandAt(*point);
    Leave();
}

void Walker::Plan(float seconds) {
    WatchProgress(seconds);
    sincePlan += seconds;
    // Only a cut-off walker on the move looks again. One who rests or is stopped keeps its plan.
    if (status == PathStatus::Partial && !resting && !agent.stopped && sincePlan > REPLAN_SECONDS) needsPlan = true;
    if (!std::exchange(needsPlan, false) || !destination) return;
    pending = false;
    sincePlan = 0;

    dtCrowdAgent& member = Member();
    const Route route =
        crowd->mesh.FindRoute({member.corridor.getFirstPoly(), Position()}, crowd->ground.ToLocal(*destination));
    // A new status wakes a resting walker, for instance when a torn-down wall turns Partial into
    // Complete.
    if (std::exchange(status, route.status) != route.status) resting = false;
    // The destination is forgotten too, so nothing is tried again until a new one is set.
    if (route.length == 0) return ClearPath();
    member.corridor.setCorridor(&route.end.x, route.polygons.data(), route.length);
    member.targetRef = route.polygons[route.length - 1];
    // Marking the target as valid makes the crowd follow this corridor instead of searching for
    // its own.
    member.targetState = DT_CROWDAGENT_TARGET_VALID;
    member.partial = route.status == PathStatus::Partial;
    member.ncorners = 0;
    Store(member.targetPos, route.end);
}

void Walker::Steer() {
    // HasArrived and IsQueuing both read this, so it has to be brought up to date first. They also
    // read the old value of resting, for their slack.
    remaining = FlatDistance(Position(), PathEnd());
    const bool wantsToWalk = status != PathStatus::None && !agent.stopped;
    resting = wantsToWalk && (HasArrived() || IsQueuing());

    dtCrowdAgent& member = Member();
    // Built afresh each time, so changes to the agent take effect and the adjustments below do not
    // pile up.
    member.params = WalkingAgent(agent.radius, std::max(agent.speed, 0.0f), agent.acceleration);
    if (!wantsToWalk || resting) {
        member.params.maxSpeed = 0;
        // With no speed allowed, the higher acceleration brings the walker to a halt sooner.
        member.params.maxAcceleration *= 4;
        member.params.updateFlags = 0;
    } else if (squeezing) {
        // Two bodies of radius 0.4 count as 0.1 each and can slip past each other.
        member.params.radius /= 4;
        member.params.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
    } else if (member.nneis == 0 || remaining < 2 * agent.radius) {
        member.params.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;  // it would only shy away from the walls
    }
}

void Walker::WatchProgress(float seconds) {
    watchedFor += seconds;
    if (watchedFor < JAM_SECONDS) return;
    watchedFor = 0;
    const bool gotNowhere = FlatDistance(std::exchange(watchedFrom, Position()), Position()) < JAM_DISTANCE;
    // Holds until the next check. One who stands still on purpose is not jammed, and neither is
    // one held up by somebody resting or stopped, whom it should not push through.
    squeezing = gotNowhere && Member().params.maxSpeed > 0 && !IsBesideStopped();
}

bool Walker::IsBesideStopped() const {
    const dtCrowdAgent& member = Member();
    return std::any_of(member.neis, member.neis + member.nneis, [this](const dtCrowdNeighbour& neighbour) {
        const Walker* other = crowd->WalkerIn(neighbour.idx);
        return other && (other->agent.stopped || other->resting);
    });
}

bool Walker::HasArrived() const {
    const float range = std::max(agent.stoppingDistance, status == PathStatus::Partial ? WALL_RANGE : ARRIVAL_RANGE);
    // With no stopping distance, a complete route ends within 0.1 and rest lasts up to 0.3. For a
    // partial one it is 0.25 and 0.45.
    return remaining <= range + (resting ? RESTING_SLACK : 0);
}

bool Walker::IsQueuing() const {
    const dtCrowdAgent& member = Member();
    return std::any_of(member.neis, member.neis + member.nneis, [this](const dtCrowdNeighbour& neighbour) {
        const Walker* other = crowd->WalkerIn(neighbour.idx);
        return other && other != this && WaitsFor(*other);
    });
}

/// Only ever for someone nearer the end, so that no two wait for each other.
bool Walker::WaitsFor(const Walker& other) const {
    const bool isCutOff = status == PathStatus::Partial;
    if (other.resting) {
        // All who are cut off count as one queue. Others share one only if their routes end within
        // 0.5 of each other.
        const bool sameQueue = isCutOff ? other.status == status : FlatDistance(other.PathEnd(), PathEnd()) < 0.5f;
        if (!sameQueue || other.remaining >= remaining) return false;
    } else if (!isCutOff || !other.agent.stopped || FlatDistance(other.Position(), PathEnd()) > 1) {
        // A cut-off walker also waits behind someone who was stopped within 1 of its route's end.
        return false;
    }
    const Vec3 offset = Flattened(other.Position() - Position());
    const float distance = glm::length(offset);
    // Two bodies of radius 0.25 queue up to 0.6 apart, and up to 0.8 once this one rests.
    if (distance > agent.radius + other.agent.radius + QUEUE_GAP + (resting ? RESTING_SLACK : 0)) return false;
    // The other must be ahead, within 60 degrees of the heading, or about 78 when already resting.
    // The wider limit keeps a queue from flickering.
    return glm::dot(offset, Heading()) > distance * (resting ? 0.2f : 0.5f);
}

void Walker::MoveObject(float seconds) {
    if (!agent.updatesPosition) return;
    Object& object = agent.Owner();
    // Stored even if the object is not moved, because Settle compares against it.
    leftAt = crowd->ground.ToWorld(Position());
    if (SquaredDistance(leftAt, object.Position()) < 1e-8f && Velocity() == Vec3()) return;
    Turn(seconds);
    object.SetPosition(leftAt);
}

void Walker::Turn(float seconds) {
    const Vec3 velocity = Flattened(Velocity());
    // A standing member can still be pushed about, and very slow motion has no steady direction,
    // so neither turns the object.
    if (Member().params.maxSpeed == 0 || agent.turnRate <= 0 || SquaredLength(velocity) < 0.01f) return;
    const auto yawOf = [](Vec3 direction) { return std::atan2(direction.x, direction.z) / RADIANS_PER_DEGREE; };
    const float yaw = yawOf(agent.Owner().Forward());
    // At a turn rate of 120 and a step of 0.05 seconds, a walker facing 0 that heads for 90 turns
    // by 6 degrees.
    const float turn = MoveTowards(0, DeltaAngle(yaw, yawOf(velocity)), agent.turnRate * seconds);
    // Built from yaw alone, so any tilt of the object is lost.
    agent.Owner().SetRotation(AngleAxis(yaw + turn, UP));
}

}  // namespace engine

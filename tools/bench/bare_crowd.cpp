/*
 * Moves the parade's crowd with Detour and Bullet directly, and times its frames. The constructor
 * lays the field, borrows the baked mesh, enlists everyone and warms up. Each frame then turns
 * marchers, steers the agents, copies their positions to the bodies and steps the physics. A
 * place, its agent and its body share one index, so all three must be added in the same order.
 */
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "engine/navigation/navigation_system.h"
#include "engine/navigation/settings.h"
#include "engine/physics/settings.h"
#include "parade.h"
#include "platform/time.h"

namespace bench {
namespace {

using namespace engine::navigation_settings;

constexpr float RADIUS = 0.25f;
constexpr float SPEED = 1.8f;
constexpr float ACCELERATION = 12;

/// The parade on the libraries alone: an agent and a kinematic capsule for each. The engine only bakes the mesh.
class BareParade : public Parade {
public:
    explicit BareParade(int headCount) : Parade(headCount) {
        LayField();
        // Needs the field laid first. The crowd keeps only a pointer to this mesh.
        dtNavMesh& mesh = RunState<engine::NavigationSystem>().Nearest({}, 1).value().ground->Mesh().Polygons();
        crowd.init(MAX_AGENTS, USUAL_RADIUS, &mesh);
        // `init` fills in default avoidance settings, so they can be read and adjusted only after
        // it.
        const dtObstacleAvoidanceParams avoidance = Avoidance(*crowd.getObstacleAvoidanceParams(0));
        crowd.setObstacleAvoidanceParams(0, &avoidance);
        physics.getSolverInfo().m_numIterations = engine::physics_settings::SOLVER_ITERATIONS;
        for (const Place& place : places) Enlist(place);
        for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) Frame();
    }

    ~BareParade() override {
        // The physics world does not own the bodies, so they are taken out while both still exist.
        for (btRigidBody& body : bodies) physics.removeRigidBody(&body);
    }

    void Frame() {
        if (++frameCount % TURN_PERIOD == 0) TurnMarchers();
        crowd.update(FRAME, nullptr);
        for (int i = 0; btRigidBody & body : bodies) {
            // Copied before the physics step, so that collisions are found at this frame's
            // positions. Nothing flows back from the bodies to the agents.
            const float* position = crowd.getAgent(i++)->npos;
            body.getWorldTransform().setOrigin({position[0], position[1], position[2]});
        }
        // At most one fixed step a frame; Bullet drops any further time instead of catching up.
        physics.stepSimulation(FRAME, 1, Time::FIXED_STEP);
    }

private:
    void Enlist(const Place& place) {
        dtCrowdAgentParams params = WalkingAgent(RADIUS, SPEED, ACCELERATION);
        // Fighters do not steer, yet stay in the crowd as agents that marchers have to get round.
        if (place.role != Role::Marcher) {
            params.maxSpeed = 0;
            params.updateFlags = 0;
        }
        // Detour reads three floats from this address, so x, y and z must lie side by side in
        // `Vec3`.
        const int agent = crowd.addAgent(&place.position.x, &params);
        if (place.role == Role::Marcher) SendTo(agent, FirstGoal(place.position));

        btRigidBody& body = bodies.emplace_back(0, nullptr, &capsule);
        body.getWorldTransform().setOrigin({place.position.x, 0, place.position.z});
        // A mass of 0 makes the body static; this flag marks it as one that code moves.
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setActivationState(DISABLE_DEACTIVATION);
        physics.addRigidBody(&body);
    }

    void SendTo(int agent, Vec3 goal) {
        dtPolyRef polygon = 0;
        Vec3 nearest;
        // Snaps the goal to the mesh. If no polygon is in reach, `polygon` stays 0 and Detour
        // refuses the request.
        crowd.getNavMeshQuery()->findNearestPoly(&goal.x, crowd.getQueryExtents(), crowd.getFilter(0), &polygon,
                                                 &nearest.x);
        crowd.requestMoveTarget(agent, polygon, &nearest.x);
    }

    void TurnMarchers() {
        for (int i = 0; i < std::ssize(places); ++i) {
            if (places[i].role != Role::Marcher) continue;
            const Vec3 goal = engine::ToVec3(crowd.getAgent(i)->targetPos);
            const Vec3 next = NextGoal(engine::ToVec3(crowd.getAgent(i)->npos), goal);
            // A new request means a new path search, so it is made only when the goal has changed.
            if (next != goal) SendTo(i, next);
        }
    }

    dtCrowd crowd;
    // Bullet's height leaves out the round ends: 0.5 + 2 * 0.25 makes a capsule 1 tall.
    btCapsuleShape capsule{RADIUS, 0.5f};
    // A deque does not move its elements as it grows at the end, and the physics world holds
    // pointers to them.
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the parts it points to, so that it is destroyed before them.
    btDiscreteDynamicsWorld physics{&dispatcher, &broadphase, &solver, &configuration};
    int frameCount = 0;
};

/// The floor under `BattleFrame`.
void BareCrowd(benchmark::State& state) {
    // Set-up and warm-up happen here, outside the timed loop.
    BareParade parade(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) parade.Frame();
}

BENCHMARK(BareCrowd)->Arg(150)->Arg(500)->Arg(1000)->Iterations(Parade::TIMED_FRAMES)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench

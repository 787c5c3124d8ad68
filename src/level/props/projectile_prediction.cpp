/*
 * Samples the flight of a throw into line points until a segment meets the terrain.
 * PredictTrajectory refills the line from nothing at each call, and MarkLanding then shows or
 * hides the marker. LaunchVelocity keeps no state, so the cannon uses it for the real throw as
 * well.
 */
#include "level/props/projectile_prediction.h"

#include "platform/fields.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/rendering.h"

namespace Vostrel {

void MainCharacterProjectilePrediction::Describe(Fields& f) {
    f("stepSize", stepSize).Above(0);
    f("minY", minY);
    f("maxY", maxY);
    f("maxStepDebug", maxStepDebug).AtLeast(1);
    f("fx", fx);
}

void MainCharacterProjectilePrediction::Created() {
    lineRenderer = Get<LineRenderer>();
    fx->SetActive(false);
}

// At 30 degrees and speed 10 this is 5 along the up axis and about 8.66 against the forward axis.
Vec3 MainCharacterProjectilePrediction::LaunchVelocity(const Object& dir, float speed, float angle) {
    const float radians = angle * RADIANS_PER_DEGREE;
    return (dir.Up() * std::sin(radians) - dir.Forward() * std::cos(radians)) * speed;
}

void MainCharacterProjectilePrediction::PredictTrajectory(Vec3 start, const Object& dir, float speed, float angle) {
    const Vec3 velocity = LaunchVelocity(dir, speed, angle);
    // Gravity's strength is applied along the down axis of `dir`, so the arc matches a fall in the
    // world while `dir` stands upright.
    const Vec3 pull = -dir.Up() * std::abs(Physics::GRAVITY.y);
    std::vector<Vec3>& points = lineRenderer->points;
    points = {start};
    for (int step = 1; step <= maxStepDebug; ++step) {
        const float time = static_cast<float>(step) * stepSize;
        // Each point is worked out from the start and not from the point before, so rounding
        // errors don't add up along the arc.
        const Vec3 next = start + velocity * time + pull * (time * time / 2);
        const auto hit = Physics::CastLine(points.back(), next);
        if (hit && hit->collider->Owner().tag == "Terrain") {
            // The line ends on the surface itself, in place of the sample that lies beyond it.
            points.push_back(hit->point);
            return MarkLanding(*hit);
        }
        points.push_back(next);
    }
    fx->SetActive(false);
    Log::Warning("Too many steps Drawing Parabola");
}

void MainCharacterProjectilePrediction::MarkLanding(const RayHit& hit) {
    // The bounds are exclusive, so maxY must be above minY for any mark to show. A dot product of
    // 0.5 lets the ground slope up to 60 degrees.
    aboveGround = hit.point.y > minY && hit.point.y < maxY && glm::dot(hit.normal, UP) >= 0.5f;
    if (aboveGround) {
        fx->SetPosition(hit.point + UP * 0.1f);
        fx->SetRotation(LookRotation(hit.normal));
    }
    fx->SetActive(aboveGround);
}

void MainCharacterProjectilePrediction::ClearTrajectory() {
    lineRenderer->points.clear();
    fx->SetActive(false);
}

}  // namespace Vostrel

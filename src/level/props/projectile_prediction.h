#pragma once

#include "kit/namespaces.h"

namespace platform {
class LineRenderer;
struct RayHit;
}  // namespace platform

namespace Vostrel {

/// Draws, with the line on its object, the arc of a throw up to the terrain, and marks a good landing place.
class MainCharacterProjectilePrediction : public Component {
public:
    void Describe(Fields& f) override;

    /// Throws go out of the back of `dir`, raised by `angle` degrees.
    static Vec3 LaunchVelocity(const Object& dir, float speed, float angle);
    void PredictTrajectory(Vec3 start, const Object& dir, float speed, float angle);
    void ClearTrajectory();

private:
    void Created() override;
    void MarkLanding(const RayHit& hit);

    float stepSize = 0.1f;  // seconds of flight between two points
    /// A landing is marked only between these heights.
    float minY = 0.1f;
    float maxY = 0.1f;
    int maxStepDebug = 1000;
    Ref<Object> fx;
    Ref<LineRenderer> lineRenderer;
    bool aboveGround = false;
};

}  // namespace Vostrel

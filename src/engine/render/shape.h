#pragma once

#include <vector>

#include "platform/math.h"

namespace engine {

using namespace platform;

/// A primitive, centred on the origin unless it is given by points.
struct Shape {
    enum class Kind { Box, Sphere, Dome, Capsule, Cylinder, Roof, Torus, Plane, Disc, Outline, Lathe };

    bool IsConvexSolid() const { return kind <= Kind::Roof; }

    Kind kind = Kind::Box;
    Vec3 size{1};
    std::vector<Vec2> points;  // of an outline (x, y) or a lathe (radius, y)
    float round = 0;
    float hole = 0;  // the width of that in a disc
    Vec2 taper{1};   // the scale of the top in x and z
    Vec2 lean;       // the shift of the top in x and z
    int sides = 0;   // with a number, a round shape has that many flat faces
};

/// Triangles that are clockwise when seen from outside.
struct Surface {
    struct Point {
        Vec3 position, normal;
    };

    std::vector<Point> points;
    std::vector<unsigned> corners;
};

/// With as few triangles as keep it within `tolerance` metres of the true shape.
Surface Tessellate(const Shape& shape, float tolerance);

}  // namespace engine

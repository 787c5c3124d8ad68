#pragma once

#include <vector>

namespace engine {

/// For each pixel of a picture that says how much of it a shape covers (0 to 1), how many pixels it lies inside the
/// shape's edge; negative outside. The picture's outermost pixels must be blank.
std::vector<float> DepthsInside(const std::vector<float>& coverage, int width);

}  // namespace engine

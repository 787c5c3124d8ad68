#include "engine/ui/distance_field.h"

#include "platform/math.h"

namespace engine {
namespace {

using namespace platform;

constexpr float FAR_AWAY = 1e4f;

/// Finds the edge in the pixels that it crosses, then hands the way to it from neighbour to neighbour.
class EdgeFinder {
public:
    EdgeFinder(const std::vector<float>& coverage, int width)
        : ways(coverage.size(), Vec2(FAR_AWAY)), width(width), height(static_cast<int>(coverage.size()) / width) {
        for (int i = width + 1; i < (height - 1) * width - 1; ++i) Seed(i, &coverage[i]);
        Sweep(1);
        Sweep(-1);
    }

    std::vector<Vec2> ways;  // from each pixel to the nearest point of the edge

private:
    void Seed(int index, const float* at) {
        const float own = *at;
        const bool facesBlank = own == 1 && at[-1] * at[1] * at[-width] * at[width] == 0;
        if (own == 0 || (own == 1 && !facesBlank)) return;
        const float rising = at[width + 1] - at[-width - 1], falling = at[1 - width] - at[width - 1];
        const Vec2 inward(rising + falling + 1.4f * (at[1] - at[-1]),
                          rising - falling + 1.4f * (at[width] - at[-width]));
        if (inward != Vec2(0)) ways[index] = glm::normalize(inward) * (0.5f - own);
    }

    /// Row after row, each from the one before it, then along itself both ways.
    void Sweep(int down) {
        for (int y = down > 0 ? 1 : height - 2; y >= 0 && y < height; y += down) {
            const int row = y * width;
            for (int x = 1; x < width - 1; ++x) {
                for (const int across : {-1, 0, 1}) Learn(row + x, across, -down);
            }
            for (int x = 1; x < width; ++x) Learn(row + x, -1, 0);
            for (int x = width - 2; x >= 0; --x) Learn(row + x, 1, 0);
        }
    }

    void Learn(int index, int across, int down) {
        const Vec2 way = ways[index + down * width + across] + Vec2(across, down);
        if (glm::dot(way, way) < glm::dot(ways[index], ways[index])) ways[index] = way;
    }

    int width, height;
};

}  // namespace

std::vector<float> DepthsInside(const std::vector<float>& coverage, int width) {
    const EdgeFinder finder(coverage, width);
    std::vector<float> depths(coverage.size());
    for (std::size_t i = 0; i < depths.size(); ++i) {
        depths[i] = std::copysign(glm::length(finder.ways[i]), coverage[i] - 0.5f);
    }
    return depths;
}

}  // namespace engine

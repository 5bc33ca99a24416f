#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

namespace engine {

/// An axis-aligned rectangle: position of its minimum corner and its size (UI units, y up).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromMinMax(glm::vec2 min, glm::vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Edges included, so points on a shared border hit both neighbours like the drawer shows them.
    bool Contains(glm::vec2 point) const {
        return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
    }
    /// The overlap of both; an empty rect (zero size at the clamped corner) when they are apart.
    Rect Intersect(const Rect& other) const {
        const glm::vec2 min(std::max(x, other.x), std::max(y, other.y));
        const glm::vec2 max(std::min(x + width, other.x + other.width),
                            std::min(y + height, other.y + other.height));
        return FromMinMax(min, glm::vec2(std::max(min.x, max.x), std::max(min.y, max.y)));
    }

    bool operator==(const Rect&) const = default;
};

} // namespace engine

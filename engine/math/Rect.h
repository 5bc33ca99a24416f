#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// An axis-aligned rectangle by its lower-left corner and size (y grows upwards).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float left, float bottom, float w, float h) : x(left), y(bottom), width(w), height(h) {}

    /// The rect spanning two corners given as minimum and maximum.
    static constexpr Rect FromMinMax(glm::vec2 min, glm::vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr glm::vec2 Min() const { return {x, y}; }
    constexpr glm::vec2 Max() const { return {x + width, y + height}; }
    constexpr glm::vec2 Size() const { return {width, height}; }
    constexpr glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Inside or on the edges.
    constexpr bool Contains(glm::vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    /// The common part; zero size when they do not meet.
    constexpr Rect Intersect(const Rect& other) const {
        const float left = x > other.x ? x : other.x;
        const float bottom = y > other.y ? y : other.y;
        const float right = Max().x < other.Max().x ? Max().x : other.Max().x;
        const float top = Max().y < other.Max().y ? Max().y : other.Max().y;
        return {left, bottom, right > left ? right - left : 0.0f, top > bottom ? top - bottom : 0.0f};
    }

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine

/*
 * Computes Bezier points, writes vectors as text and converts lists between 2D and 3D. The public
 * text overloads for each vector size go through shared templates, so the component format is
 * decided in one place.
 */
#include "framework/utils/VectorExtension.h"

#include <algorithm>
#include <charconv>

namespace framework {

namespace {

// Without a precision argument, std::to_chars writes the fewest digits that read back to the same
// float, whatever the locale: 2.5 gives "2.5" and 1 gives "1". It adds no terminator, so the
// string is cut at result.ptr; 32 characters are enough for any float.
std::string Shortest(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// Joins the components without brackets, which the callers add; (1, 2.5) gives "1, 2.5".
template <int N>
std::string Components(const glm::vec<N, float>& vector) {
    std::string text;
    for (int i = 0; i < N; ++i) {
        text += (i == 0 ? "" : ", ") + Shortest(vector[i]);
    }
    return text;
}

template <int N>
std::string Colored(const glm::vec<N, float>& vector, const engine::Color& color, std::string_view name) {
    return "<color=#" + color.ToHexRGB() + ">[" + std::string(name) + " (" + Components(vector) +
           ")]</color>";
}

} // namespace

glm::vec3 VectorExtension::GetBezierCurvePoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                               float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Blends along both legs, then between the two results. With 0, 10 and 0 on one axis and t =
    // 0.5, the legs give 5 and 5, so the point is 5: the curve is pulled toward p1 without
    // reaching it.
    return glm::mix(glm::mix(p0, p1, t), glm::mix(p1, p2, t), t);
}

std::string VectorExtension::ToFullString(const glm::vec2& vector) {
    return "(" + Components(vector) + ")";
}
std::string VectorExtension::ToFullString(const glm::vec3& vector) {
    return "(" + Components(vector) + ")";
}
std::string VectorExtension::ToFullString(const glm::vec4& vector) {
    return "(" + Components(vector) + ")";
}

std::string VectorExtension::ToFullColoredString(const glm::vec2& vector, const engine::Color& color,
                                                 std::string_view name) {
    return Colored(vector, color, name);
}
std::string VectorExtension::ToFullColoredString(const glm::vec3& vector, const engine::Color& color,
                                                 std::string_view name) {
    return Colored(vector, color, name);
}
std::string VectorExtension::ToFullColoredString(const glm::vec4& vector, const engine::Color& color,
                                                 std::string_view name) {
    return Colored(vector, color, name);
}

// Keeps order and length, and an empty list gives an empty one; the space is reserved up front so
// that the list does not reallocate while it grows.
std::vector<glm::vec3> VectorExtension::ToVector3Array(const std::vector<glm::vec2>& vectors) {
    std::vector<glm::vec3> result;
    result.reserve(vectors.size());
    std::transform(vectors.begin(), vectors.end(), std::back_inserter(result), &GetV3fromV2);
    return result;
}

std::vector<glm::vec2> VectorExtension::ToVector2Array(const std::vector<glm::vec3>& vectors) {
    std::vector<glm::vec2> result;
    result.reserve(vectors.size());
    std::transform(vectors.begin(), vectors.end(), std::back_inserter(result), &GetV2fromV3);
    return result;
}

} // namespace framework

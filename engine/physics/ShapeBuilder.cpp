/*
 * Turns a ColliderShape and an object scale into a Bullet shape. Validate looks at the description
 * alone and returns text naming the first problem, and Build then relies on its limits, such as an
 * axis from 0 to 2. Build picks a path by kind and folds the scale into the dimensions, so the
 * result carries no separate scaling. Negative scales count by their magnitude for boxes, spheres
 * and capsules, while hull points are really mirrored.
 */
#include "engine/physics/ShapeBuilder.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Bullet misbehaves with degenerate extents, so nothing is built smaller than this.
constexpr float kMinExtent = 1e-4f;
/// Bullet's usual collision margin, shrunk for small shapes so they keep their size.
constexpr float kDefaultMargin = 0.04f;

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float Largest(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

// Height is the full length with both caps, while Bullet wants only the cylinder between them.
// Radius 0.5, height 2, axis 1 and scale (1, 3, 2) give radius 1, length 6 and cylinder 4.
std::unique_ptr<btCollisionShape> BuildCapsule(const ColliderShape& shape, const glm::vec3& scale) {
    const int along = shape.axis;
    // A capsule stays round, so the larger of the two cross-axis scales sets its radius.
    const float acrossScale = Largest(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const float radius = std::max(shape.radius * acrossScale, kMinExtent);
    const float length = std::max(shape.height * std::abs(scale[along]), 0.0f);
    // A height below two radii leaves no cylinder, and the capsule becomes a sphere of that
    // radius.
    const float cylinder = std::max(length - 2.0f * radius, 0.0f);
    switch (along) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default:
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

std::unique_ptr<btCollisionShape> BuildBox(const ColliderShape& shape, const glm::vec3& scale) {
    // Bullet takes half extents. The floor lets a size or scale of zero still yield a thin box.
    const glm::vec3 half = glm::max(glm::abs(shape.size * scale) * 0.5f, glm::vec3(kMinExtent));
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    const float smallest = std::min({half.x, half.y, half.z});
    // The cap applies from a smallest half extent of 0.2; a half extent of 0.1 gets a margin of
    // 0.02.
    box->setMargin(std::min(kDefaultMargin, smallest * 0.2f));
    return box;
}

std::unique_ptr<btCollisionShape> BuildHull(const ColliderShape& shape, const glm::vec3& scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    glm::vec3 low(0.0f);
    glm::vec3 high(0.0f);
    for (std::size_t i = 0; i < shape.points.size(); ++i) {
        const glm::vec3 point = shape.points[i] * scale;
        // The first point seeds both bounds; starting from the origin would stretch them for a
        // hull that lies away from it.
        low = i == 0 ? point : glm::min(low, point);
        high = i == 0 ? point : glm::max(high, point);
        // Passing false puts off the bounds update, so recalcLocalAabb must follow the loop.
        hull->addPoint(ToBullet(point), false);
    }
    hull->recalcLocalAabb();
    const glm::vec3 extent = high - low;
    // Full extents are used here, so 0.1 matches the box's 0.2 of a half extent. Flat or
    // single-point hulls have a zero extent and take the floor instead.
    const float smallest = std::max(std::min({extent.x, extent.y, extent.z}), kMinExtent);
    hull->setMargin(std::min(kDefaultMargin, smallest * 0.1f));
    return hull;
}

} // namespace

std::string ShapeBuilder::Validate(const ColliderShape& shape) {
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        // The finite test is needed beside the sign tests because NaN < 0 is false. Zero is
        // accepted, since Build raises it to kMinExtent.
        if (!IsFinite(shape.size) || shape.size.x < 0.0f || shape.size.y < 0.0f || shape.size.z < 0.0f) {
            return "box size must be finite and not negative";
        }
        return {};
    case ColliderShape::Kind::Sphere:
        if (!std::isfinite(shape.radius) || shape.radius < 0.0f) {
            return "sphere radius must be finite and not negative";
        }
        return {};
    case ColliderShape::Kind::Capsule:
        if (!std::isfinite(shape.radius) || shape.radius < 0.0f || !std::isfinite(shape.height) ||
            shape.height < 0.0f) {
            return "capsule radius and height must be finite and not negative";
        }
        // BuildCapsule indexes the scale with this axis.
        if (shape.axis < 0 || shape.axis > 2) {
            return "capsule axis must be 0, 1 or 2";
        }
        return {};
    case ColliderShape::Kind::ConvexMesh:
        if (shape.points.empty()) {
            return "convex mesh needs at least one point";
        }
        if (!std::all_of(shape.points.begin(), shape.points.end(), IsFinite)) {
            return "convex mesh points must be finite";
        }
        return {};
    }
    return "unknown shape kind";
}

std::unique_ptr<btCollisionShape> ShapeBuilder::Build(const ColliderShape& shape, const glm::vec3& scale) {
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        return BuildBox(shape, scale);
    case ColliderShape::Kind::Capsule:
        return BuildCapsule(shape, scale);
    case ColliderShape::Kind::ConvexMesh:
        return BuildHull(shape, scale);
    case ColliderShape::Kind::Sphere:
        break;
    }
    // A sphere can't become an ellipsoid, so the largest scale magnitude wins: radius 0.5 at scale
    // (1, -3, 2) gives 1.5.
    const float radius = shape.radius * std::max(Largest(scale.x, scale.y), std::abs(scale.z));
    return std::make_unique<btSphereShape>(std::max(radius, kMinExtent));
}

} // namespace engine

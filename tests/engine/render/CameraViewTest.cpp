/*
 * Checks the camera's conversions between world, screen and viewport space, its pixel rectangle,
 * its overlay list and its layer mask, with no window or renderer. Each test builds a CameraView
 * by value, sets its public fields and compares the answers with numbers worked out by hand or
 * with a round trip. Screen positions are pixels counted from the bottom-left corner, viewport
 * positions run from 0 to 1 across the view, and z in both is the distance along the view axis.
 */
#include "engine/render/CameraView.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/math/Rotation.h"

namespace {

// A portrait screen with its centre at (270, 480). Width and height differ, so mixing them up
// changes the results.
constexpr glm::vec2 kScreen{540.0f, 960.0f};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Moves the camera off the origin and turns it about two axes, so an inverse conversion that
// leaves out the rotation or the offset fails the round trip. A default camera would let it pass.
engine::CameraView TurnedCamera(engine::CameraProjection projection) {
    engine::CameraView camera;
    camera.projection = projection;
    camera.position = {1.0f, 2.0f, -10.0f};
    camera.rotation = engine::Euler(10.0f, 20.0f, 0.0f);
    return camera;
}

TEST(CameraViewTest, WorldScreenRoundTripBothProjections) {
    const glm::vec3 points[] = {{0, 0, 0}, {2.5f, -1.0f, 3.0f}, {-4.0f, 3.0f, 8.0f}};
    for (auto projection : {engine::CameraProjection::Perspective, engine::CameraProjection::Orthographic}) {
        const engine::CameraView camera = TurnedCamera(projection);
        for (const glm::vec3& world : points) {
            const glm::vec3 screen = camera.WorldToScreenPoint(world, kScreen);
            ExpectNear(camera.ScreenToWorldPoint(screen, kScreen), world);
            const glm::vec3 viewport = camera.WorldToViewportPoint(world, kScreen);
            ExpectNear(camera.ViewportToWorldPoint(viewport, kScreen), world);
            // The tolerance is wider because the error grows with the screen: 1e-5 in viewport
            // units is already 0.0054 pixels at a width of 540.
            EXPECT_NEAR(screen.x, viewport.x * kScreen.x, 1e-2f);
        }
    }
}

TEST(CameraViewTest, PointAheadLandsInTheCentreAtItsDistance) {
    engine::CameraView camera;
    camera.position = {0.0f, 1.0f, -5.0f};
    const glm::vec3 screen = camera.WorldToScreenPoint({0.0f, 1.0f, 3.0f}, kScreen);
    // The third value is a distance and not a normalised depth: from z = -5 to z = 3 is 8.
    ExpectNear(screen, {270.0f, 480.0f, 8.0f});
    // +X is to the right on screen, +Y up.
    EXPECT_GT(camera.WorldToScreenPoint({1.0f, 1.0f, 3.0f}, kScreen).x, 270.0f);
    EXPECT_GT(camera.WorldToScreenPoint({0.0f, 2.0f, 3.0f}, kScreen).y, 480.0f);
    // The point is 4 behind the camera, and its z has to come out negative instead of being
    // clamped. That sign is how a caller can tell it from a point ahead.
    EXPECT_LT(camera.WorldToViewportPoint({0.0f, 1.0f, -9.0f}, kScreen).z, 0.0f);
}

TEST(CameraViewTest, PerspectiveFollowsTheVerticalFieldOfViewAndTheAspect) {
    // A 90 degree field of view sees as far up as ahead: at 4 m the top edge is 4 m up and the right
    // edge 4 * 540 / 960 = 2.25 m across, so a point 2 m up and 1.125 m across sits three quarters
    // of the way to both edges.
    engine::CameraView camera;
    camera.fieldOfView = 90.0f;
    ExpectNear(camera.WorldToViewportPoint({1.125f, 2.0f, 4.0f}, kScreen), {0.75f, 0.75f, 4.0f}, 1e-5f);
    // The opposite corner of the same view, 2.25 m left and 4 m down at 4 m, lands on pixel (0,
    // 0), so the screen origin is at the bottom left.
    ExpectNear(camera.WorldToScreenPoint({-2.25f, -4.0f, 4.0f}, kScreen), {0.0f, 0.0f, 4.0f});
    // The default 60 degrees: the top edge at 8 m is 8 * tan(30 deg) = 4.6188 m up.
    camera.fieldOfView = 60.0f;
    EXPECT_NEAR(camera.WorldToViewportPoint({0.0f, 4.6188f, 8.0f}, kScreen).y, 1.0f, 1e-4f);
}

TEST(CameraViewTest, RayThroughTheScreenCentreIsTheForwardAxis) {
    const engine::CameraView camera = TurnedCamera(engine::CameraProjection::Perspective);
    const engine::Ray ray = camera.ScreenPointToRay(kScreen * 0.5f, kScreen);
    ExpectNear(ray.direction, camera.Forward());
    // The ray starts on the near clip plane, not at the camera's position.
    ExpectNear(ray.origin, camera.position + camera.Forward() * camera.nearClip);
}

TEST(CameraViewTest, OrthographicSizeIsHalfTheViewHeight) {
    engine::CameraView camera;
    camera.projection = engine::CameraProjection::Orthographic;
    camera.orthographicSize = 3.0f;
    // With a size of 3 the view spans y = -3 to 3, whatever the distance; the 5 here has no effect
    // on x and y.
    EXPECT_NEAR(camera.WorldToViewportPoint({0.0f, 3.0f, 5.0f}, kScreen).y, 1.0f, 1e-5f);
    EXPECT_NEAR(camera.WorldToViewportPoint({0.0f, -3.0f, 5.0f}, kScreen).y, 0.0f, 1e-5f);
    // The width follows the aspect: 3 * 540 / 960 at the right edge.
    EXPECT_NEAR(camera.WorldToViewportPoint({3.0f * 540.0f / 960.0f, 0.0f, 5.0f}, kScreen).x, 1.0f, 1e-5f);
    // Orthographic rays are parallel to forward wherever they start.
    ExpectNear(camera.ScreenPointToRay({10.0f, 900.0f}, kScreen).direction, {0.0f, 0.0f, 1.0f});
}

TEST(CameraViewTest, TargetTextureAndViewportRectSetThePixels) {
    engine::CameraView camera;
    camera.targetTexture = std::make_shared<engine::RenderTexture>(200, 100);
    // The viewport is a fraction of the target: x = 0.5 * 200 = 100, width = 0.5 * 200 = 100 and
    // height = 1 * 100 = 100. The texture's size takes the place of kScreen, which gives an aspect
    // of 1.
    camera.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    EXPECT_EQ(camera.PixelRect(kScreen), engine::Rect(100.0f, 0.0f, 100.0f, 100.0f));
    EXPECT_FLOAT_EQ(camera.Aspect(kScreen), 1.0f);
    // Screen positions count from the corner of the whole target, not of the viewport, so the
    // centre is at x = 100 + 100 / 2 = 150.
    const glm::vec3 centre = camera.WorldToScreenPoint({0.0f, 0.0f, 4.0f}, kScreen);
    EXPECT_NEAR(centre.x, 150.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 50.0f, 1e-3f);
}

TEST(CameraViewTest, OverlayStackInsertsAppendsAndRemoves) {
    engine::CameraView base;
    base.AddOverlay(3);
    base.AddOverlay(4);
    // The list goes from {3, 4} to {5, 3, 4}.
    base.InsertOverlay(0, 5);
    base.AddOverlay(3); // moves to the end rather than appearing twice
    EXPECT_EQ(base.overlayStack, (std::vector<int>{5, 4, 3}));
    EXPECT_TRUE(base.RemoveOverlay(4));
    EXPECT_FALSE(base.RemoveOverlay(4));
    EXPECT_EQ(base.overlayStack, (std::vector<int>{5, 3}));
}

TEST(CameraViewTest, CullingMaskBitPerLayer) {
    engine::CameraView camera;
    camera.cullingMask = (1u << 0) | (1u << 9);
    EXPECT_TRUE(camera.SeesLayer(0));
    EXPECT_TRUE(camera.SeesLayer(9));
    EXPECT_FALSE(camera.SeesLayer(8));
    // Shifting a 32-bit value by -1 or 32 is undefined in C++, so the range has to be checked
    // before the bit is tested. Layer 0 is in the mask, so an index of 32 that wrapped round to 0
    // would wrongly be seen.
    EXPECT_FALSE(camera.SeesLayer(-1));
    EXPECT_FALSE(camera.SeesLayer(32));
}

} // namespace

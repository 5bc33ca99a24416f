/*
 * Checks that a finger's screen position becomes the right ray and world point for a camera on a
 * game object. The parameterised test puts the finger at the screen centre in three camera poses,
 * and a separate test moves it to the right. Both construct an Engine before the game object and
 * take the screen size from its RenderSystem, so no resolution is assumed.
 */
#include "engine/render/FingerRays.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct CameraPose {
    const char* name;
    glm::vec3 position;
    glm::vec3 euler;
};

class FingerRaysTest : public ::testing::TestWithParam<CameraPose> {
protected:
    FingerRaysTest() { Log::SetConsoleEnabled(false); }
    Engine m_engine;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_P(FingerRaysTest, FingerAtTheScreenCentreLooksAlongTheCameraForward) {
    GameObject* object = GameObject::Create("Main");
    object->GetTransform().SetPosition(GetParam().position);
    object->GetTransform().SetEulerAngles(GetParam().euler);
    const Camera& camera = *object->AddComponent<Camera>();
    Finger finger;
    finger.screenPosition = glm::vec2(m_engine.System<RenderSystem>().ScreenSize()) * 0.5f;

    const Ray ray = GetRay(finger, camera);
    const glm::vec3 forward = object->GetTransform().Forward();
    ExpectNear(ray.direction, forward);
    // At the centre the ray and the forward axis coincide, so this can't tell a distance along the
    // ray from one along the axis; the off-centre test does.
    ExpectNear(GetWorldPosition(finger, 5.0f, camera), GetParam().position + forward * 5.0f);
}

// The lambda names each case after its pose. GoogleTest needs these names to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Poses, FingerRaysTest,
                         ::testing::Values(CameraPose{"Identity", {0, 0, 0}, {0, 0, 0}},
                                           CameraPose{"Moved", {3, 2, -10}, {0, 0, 0}},
                                           CameraPose{"Turned", {1, 6, -4}, {30, 90, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FingerRaysOffCentreTest, AFingerRightOfCentrePointsRightOfForward) {
    Log::SetConsoleEnabled(false);
    Engine engine;
    const Camera& camera = *GameObject::Create("Main")->AddComponent<Camera>();
    Finger finger;
    // Three quarters of the width is halfway from the centre to the right edge; half the height
    // keeps the finger level with the view axis.
    finger.screenPosition = glm::vec2(engine.System<RenderSystem>().ScreenSize()) * glm::vec2(0.75f, 0.5f);
    const glm::vec3 point = GetWorldPosition(finger, 5.0f, camera);
    EXPECT_GT(point.x, 0.0f);
    // The ray leans to the right, so 5 units along it would end at a z below 5.
    EXPECT_NEAR(point.z, 5.0f, 1e-4f) << "the distance is measured along the view axis";
    const Ray ray = GetRay(finger, camera);
    EXPECT_GT(ray.direction.x, 0.0f);
}

} // namespace

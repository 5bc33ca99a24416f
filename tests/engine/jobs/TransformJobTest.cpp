/*
 * Moves many transforms through ParallelForTransforms and checks that the result equals what
 * serial writes would give. The fixture builds a small hierarchy, and a TransformAccessArray
 * selects the members a job may write. The array refuses members that lie below other members, and
 * checks this again when a job runs because the hierarchy can change in between.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/jobs/ParallelFor.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

using namespace engine;

/// Voxels under three bodies, one turned and scaled, one at the root level.
class TransformJobTest : public ::testing::Test {
protected:
    // The 900 voxels go round-robin to the bodies, 300 each; the null entry stands for no parent.
    // Each voxel gets a child, so stale child matrices can be checked as well. Voxel 100 lies
    // under B and has the target (1, 1, -2).
    TransformJobTest() {
        Transform* bodies[3] = {&GameObject::Create("A")->GetTransform(),
                                &GameObject::Create("B")->GetTransform(), nullptr};
        bodies[0]->SetPosition({1.0f, 2.0f, 3.0f});
        bodies[1]->SetLocalEulerAngles({0.0f, 90.0f, 30.0f});
        bodies[1]->SetLocalScale(glm::vec3(0.1f));
        for (int i = 0; i < 900; ++i) {
            Transform* parent = bodies[i % 3];
            voxels.push_back(&GameObject::Create("Voxel", parent)->GetTransform());
            GameObject::Create("Collider", voxels.back());
            targets.emplace_back(0.01f * static_cast<float>(i), 1.0f, -0.02f * static_cast<float>(i));
        }
    }

    // Declared first, so it exists before the constructor body creates objects and is destroyed
    // after the vectors.
    Engine engine;
    std::vector<Transform*> voxels;
    std::vector<glm::vec3> targets;
};

TEST_F(TransformJobTest, ParallelWritesLandWhereSerialOnesDo) {
    TransformAccessArray access(voxels);
    const glm::mat4 place = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.5f, 0.0f));
    ParallelForTransforms(access, [&](std::size_t index, TransformAccess& voxel) {
        // Sets a world position, so under the turned and scaled body it must be converted to local
        // space. That is why the checks below allow a small tolerance.
        voxel.SetPosition(glm::vec3(place * glm::vec4(targets[index], 1.0f)));
    });
    for (std::size_t i = 0; i < voxels.size(); ++i) {
        const glm::vec3 expected = glm::vec3(place * glm::vec4(targets[i], 1.0f));
        ASSERT_NEAR(glm::distance(voxels[i]->Position(), expected), 0.0f, 1e-4f) << i;
        // The children's world matrices went stale with their parent and come back right.
        ASSERT_NEAR(glm::distance(voxels[i]->GetChild(0)->Position(), expected), 0.0f, 1e-4f) << i;
        // One write per voxel must count as one pose change.
        ASSERT_EQ(voxels[i]->PoseRevision(), 1u);
    }
}

TEST_F(TransformJobTest, NestedDestroyedAndMovedMembersAreHandled) {
    LogCapture capture;
    // The collider is a child of voxels[0], which is itself a member, so it is refused and three
    // members remain.
    std::vector<Transform*> members{voxels[0], voxels[0]->GetChild(0), voxels[1], voxels[2]};
    TransformAccessArray access(members);
    EXPECT_EQ(access.Length(), 3u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "'Collider' lies below another member"));

    Object::DestroyImmediate(&voxels[1]->GetGameObject());
    // Done after the array was built, so only a later check can notice the new nesting.
    voxels[2]->SetParent(voxels[0]);
    std::atomic<int> written = 0;
    ParallelForTransforms(access, [&](std::size_t, TransformAccess& voxel) {
        voxel.SetLocalPosition({0.0f, 0.0f, 0.0f});
        ++written;
    });
    // The destroyed one is skipped; the one moved under another member is dropped on the re-check.
    EXPECT_EQ(written, 1);
    // Of voxels 0, 1 and 2 only the first is left: the destroyed entry is removed too, not just
    // skipped.
    EXPECT_EQ(access.Length(), 1u);
}

} // namespace

/*
 * Runs virtual cameras through a real engine and checks the pose and lens that reach the one real
 * Camera. The fixture puts that Camera and a CameraBrain on the same object; in each frame the
 * brain picks a virtual camera by priority, blends from the previous view and writes the result to
 * the Camera. Tests therefore change priorities, targets or settings first, then step the engine,
 * and only then read the view. Target groups are also tested by themselves, and the last test
 * builds the whole rig from JSON.
 */
#include "engine/cameras/VirtualCamera.h"
#include "engine/anim/Animator.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/StateDrivenCamera.h"
#include "engine/cameras/TargetGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/ObjectTemplate.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace engine;

/// Counts the live notices a scene file wires to it by method name.
class LiveListener : public Behaviour {
public:
    int lives = 0;
    void OnCameraLive() { ++lives; }
};

// Both registrations run during static initialisation, before any test. The type name lets a JSON
// file create the component, and the message table lets it call the method by name; the bool
// exists only to make the second call happen.
const auto regListener = TypeRegistration<LiveListener>("LiveListener").Base<Behaviour>();
const bool regListenerMessages =
    MessageTable::Register<LiveListener>("OnCameraLive", &LiveListener::OnCameraLive);

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class VirtualCameraTest : public ::testing::Test {
protected:
    VirtualCameraTest() {
        Log::SetConsoleEnabled(false);
        // The portrait size gives an aspect of 540 / 960 = 0.5625, which the group framing numbers
        // below depend on.
        m_engine.System<RenderSystem>().SetScreenSize({540, 960});
        GameObject* object = GameObject::Create("Main Camera");
        m_camera = object->AddComponent<Camera>();
        m_brain = object->AddComponent<CameraBrain>();
    }

    Transform& Point(const std::string& name, const glm::vec3& position) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        return object->GetTransform();
    }

    // The new object is active at once, so the camera competes for the view from the next step;
    // its rotation stays at identity, looking along +z.
    VirtualCamera& AddVirtualCamera(const std::string& name, const glm::vec3& position, int priority = 10) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* camera = object->AddComponent<VirtualCamera>();
        camera->SetPriority(priority);
        return *camera;
    }

    Engine m_engine; // 1/60 s frames
    Camera* m_camera = nullptr;
    CameraBrain* m_brain = nullptr;
};

TEST_F(VirtualCameraTest, WeightedMembersPullTheGroupBoxByTheirShare) {
    auto* group = GameObject::Create("Group")->AddComponent<TargetGroup>();
    Transform& player = Point("Player", {0, 0, 0});
    Transform& enemy = Point("Enemy", {10, 0, 0});
    group->AddMember(player, 0.8f, 1.0f);
    group->AddMember(enemy, 0.2f, 5.0f);
    // Average (2, 0, 0); the enemy counts a quarter of the way out with a quarter of its radius.
    const Bounds box = group->BoundingBox();
    // Shares are relative to the heaviest member: 0.2 / 0.8 = 0.25. The enemy therefore counts at
    // 2 + 0.25 * (10 - 2) = 4 with radius 5 * 0.25 = 1.25, reaching 5.25, while the player at 0
    // with radius 1 reaches down to -1.
    ExpectNear(box.Min(), {-1.0f, -1.25f, -1.25f});
    ExpectNear(box.Max(), {5.25f, 1.25f, 1.25f});
    group->DoUpdate();
    // DoUpdate is called by hand, without a frame, and moves the group to the box centre, (-1 +
    // 5.25) / 2 = 2.125. The average mode gives 2 instead, since it ignores the radii.
    ExpectNear(group->GetTransform().Position(), {2.125f, 0.0f, 0.0f});
    group->SetPositionMode(TargetGroup::PositionMode::GroupAverage);
    ExpectNear(group->GroupPoint(), {2.0f, 0.0f, 0.0f});

    // Adding a member again changes it; a destroyed member leaves; weight 0 counts as absent.
    group->AddMember(enemy, 0.0f, 5.0f);
    EXPECT_EQ(group->Targets().size(), 2u);
    // With the enemy at weight 0 the average falls on the player, so the box is just the player's
    // radius around the origin.
    ExpectNear(group->BoundingBox().Max(), {1.0f, 1.0f, 1.0f});
    Object::DestroyImmediate(&player.GetGameObject());
    group->DoUpdate();
    EXPECT_EQ(group->Targets().size(), 1u);
    // The enemy is still listed, but its weight of 0 leaves the group empty: the member count and
    // emptiness are separate questions.
    EXPECT_TRUE(group->IsEmpty());
    EXPECT_TRUE(group->RemoveMember(enemy));
    // The result tells whether the member was found, so the second removal returns false.
    EXPECT_FALSE(group->RemoveMember(enemy));
}

TEST_F(VirtualCameraTest, AFollowedGroupIsFramedToTheFramingSize) {
    GameObject* groupObject = GameObject::Create("Group");
    auto* group = groupObject->AddComponent<TargetGroup>();
    group->AddMember(Point("Left", {-2, 0, 0}), 1.0f, 1.0f);
    group->AddMember(Point("Right", {2, 0, 0}), 1.0f, 1.0f);
    VirtualCamera& camera = AddVirtualCamera("Framing", {0, 0, 0});
    camera.SetFollow(&groupObject->GetTransform());
    camera.SetLookAt(&groupObject->GetTransform());
    camera.SetFollowOffset({0, 0, -10});
    camera.SetFieldOfView(60.0f);
    m_engine.Step();

    // The box runs from -3 to 3 across and is wider than the portrait view allows, so its near face spans
    // 80 % of the width: 0.1 to 0.9.
    const glm::vec3 position = m_camera->GetTransform().Position();
    EXPECT_NEAR(position.x, 0.0f, 1e-4f);
    // Half the width, 3, is 5.333 in height at this aspect, and 6.667 once it may fill only 80 %.
    // Divided by tan 30 degrees that is a distance of 11.547 to the near face, which lies 1 in
    // front of the centre, so z is about -12.547.
    EXPECT_NEAR(position.z, -(3.0f / (540.0f / 960.0f) / 0.8f / std::tan(glm::radians(30.0f)) + 1.0f), 1e-3f);
    EXPECT_NEAR(m_camera->WorldToViewportPoint({-3, 0, -1}).x, 0.1f, 1e-4f);
    EXPECT_NEAR(m_camera->WorldToViewportPoint({3, 0, -1}).x, 0.9f, 1e-4f);
    EXPECT_NEAR(m_camera->WorldToViewportPoint({0, 0, 0}).y, 0.5f, 1e-4f);

    // By field of view the camera keeps its offset and narrows its lens to the same framing.
    camera.SetGroupFraming(VirtualCamera::GroupFraming::FieldOfView);
    m_engine.Step();
    // The offset of -10 is closer than the 12.547 needed at 60 degrees, so here the lens alone has
    // to bring the near face back to the same edges.
    ExpectNear(m_camera->GetTransform().Position(), {0, 0, -10});
    EXPECT_NEAR(m_camera->WorldToViewportPoint({3, 0, -1}).x, 0.9f, 1e-4f);

    // An empty group is no target: the camera stays where it was.
    for (const TargetGroup::Target& member : std::vector(group->Targets())) {
        // The loop walks a copy of the list, because each removal changes the original.
        group->RemoveMember(*member.target);
    }
    m_engine.Step();
    ExpectNear(m_camera->GetTransform().Position(), {0, 0, -10});
}

TEST_F(VirtualCameraTest, TheBrainBlendsToTheHigherPriorityCamera) {
    VirtualCamera& wide = AddVirtualCamera("Wide", {0, 0, -10}, 10);
    wide.SetFieldOfView(40.0f);
    VirtualCamera& close = AddVirtualCamera("Close", {4, 2, -6}, 5);
    close.GetTransform().SetRotation(Euler(0, 90, 0));
    close.SetFieldOfView(80.0f);
    m_brain->DefaultBlend() = {Ease::Linear, 1.0f};
    // The rule applies to a change from any camera to the one named "Cut"; its zero time makes the
    // change immediate, while other changes keep the one-second default.
    m_brain->CustomBlends().push_back({"*", "Cut", {Ease::Linear, 0.0f}});
    std::vector<std::pair<std::string, std::string>> activations;
    m_brain->CameraActivated.Add([&](VirtualCameraBase& next, VirtualCameraBase* previous) {
        // The first activation has no previous camera, so the pointer may be null and is recorded
        // as an empty name.
        activations.emplace_back(next.Name(), previous != nullptr ? previous->Name() : "");
    });
    m_engine.Step();
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), &wide);
    EXPECT_TRUE(wide.IsLive());
    EXPECT_FALSE(close.IsLive());
    EXPECT_FLOAT_EQ(m_camera->FieldOfView(), 40.0f);

    close.SetPriority(20);
    // Thirty frames of 1/60 s are 0.5 s, so with linear easing position, field of view and
    // rotation must all sit halfway: 40 and 80 degrees give 60, and a turn from 0 to 90 gives 45.
    m_engine.Run(30); // half of the one-second blend
    EXPECT_TRUE(m_brain->IsBlending());
    EXPECT_EQ(m_brain->BlendingFrom(), &wide);
    // The incoming camera is live from the start of its blend, not only once it is over.
    EXPECT_TRUE(close.IsLive());
    ExpectNear(m_camera->GetTransform().Position(), {2, 1, -8});
    EXPECT_NEAR(m_camera->FieldOfView(), 60.0f, 1e-3f);
    EXPECT_NEAR(Angle(m_camera->GetTransform().Rotation(), Euler(0, 45, 0)), 0.0f, 0.05f);

    m_engine.Run(30);
    EXPECT_FALSE(m_brain->IsBlending());
    ExpectNear(m_camera->GetTransform().Position(), {4, 2, -6});

    // A custom blend by name cuts; disabling the live camera falls back to the next one.
    VirtualCamera& cut = AddVirtualCamera("Cut", {9, 9, 9}, 30);
    m_engine.Step();
    ExpectNear(m_camera->GetTransform().Position(), {9, 9, 9});
    cut.SetEnabled(false);
    m_engine.Step();
    // Close, at priority 20, wins over Wide at 10. Only the choice is checked, not the position,
    // because this change takes the default one-second blend.
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), &close);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Wide", ""}, {"Close", "Wide"}, {"Cut", "Close"}, {"Close", "Cut"}};
    EXPECT_EQ(activations, expected);
}

TEST_F(VirtualCameraTest, AnInterruptedBlendStartsTheNextFromWhereTheViewWas) {
    AddVirtualCamera("A", {0, 0, 0}, 10);
    VirtualCamera& b = AddVirtualCamera("B", {10, 0, 0}, 1);
    VirtualCamera& c = AddVirtualCamera("C", {10, 10, 0}, 1);
    m_brain->DefaultBlend() = {Ease::Linear, 1.0f};
    m_engine.Step();
    b.SetPriority(20);
    m_engine.Run(30);
    ExpectNear(m_camera->GetTransform().Position(), {5, 0, 0});
    c.SetPriority(30);
    m_engine.Step();
    // The new blend starts from a view between A and B, which belongs to no single camera, so
    // there is none to report.
    EXPECT_EQ(m_brain->BlendingFrom(), nullptr);
    // With the step above this makes 30 frames, half the blend. Halfway from the interrupted view
    // (5, 0, 0) to C at (10, 10, 0) is (7.5, 5, 0); starting from B would have given x = 10.
    m_engine.Run(29);
    ExpectNear(m_camera->GetTransform().Position(), {7.5f, 5.0f, 0.0f}, 0.02f);
}

TEST_F(VirtualCameraTest, FollowingWithDampingLagsButSnapsWhenGoingLive) {
    Transform& runner = Point("Runner", {0, 0, 0});
    VirtualCamera& camera = AddVirtualCamera("Chase", {0, 0, 0});
    camera.SetFollow(&runner);
    camera.SetLookAt(&runner);
    camera.SetFollowOffset({0, 3, -5});
    camera.SetLookAtOffset({0, 1, 0});
    camera.SetFollowDamping({0.5f, 0.5f, 0.5f});
    m_engine.Step();
    // The first update snaps to the offset and looks at the raised point.
    ExpectNear(m_camera->GetTransform().Position(), {0, 3, -5});
    const glm::vec3 toPoint = glm::normalize(glm::vec3(0, 1, 0) - glm::vec3(0, 3, -5));
    ExpectNear(m_camera->GetTransform().Forward(), toPoint);

    runner.SetPosition({10, 0, 0});
    m_engine.Step();
    // One damped frame covers only part of the 10 units: the camera must have moved, but by less
    // than a fifth of the way.
    const float x = m_camera->GetTransform().Position().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 2.0f);
    // Three seconds are six times the damping value, long enough to close the gap to within 0.01.
    m_engine.Run(180);
    EXPECT_NEAR(m_camera->GetTransform().Position().x, 10.0f, 0.01f);

    // In the target's space the offset turns with the target.
    camera.SetFollowDamping(glm::vec3(0.0f));
    camera.SetLookAt(nullptr);
    camera.SetFollowSpace(VirtualCamera::FollowSpace::Target);
    // Facing 90 degrees round y, the runner looks along +x, so 5 behind it is now -x: from (10, 0,
    // 0) the camera goes to (5, 3, 0). Damping was cleared above so that one step gets there
    // exactly, and with no look-at target the view takes the runner's rotation.
    runner.SetRotation(Euler(0, 90, 0));
    m_engine.Step();
    ExpectNear(m_camera->GetTransform().Position(), {5, 3, 0});
    EXPECT_NEAR(Angle(m_camera->GetTransform().Rotation(), Euler(0, 90, 0)), 0.0f, 0.01f);
}

TEST_F(VirtualCameraTest, AStateDrivenCameraShowsTheCameraOfTheAnimatorsState) {
    std::string error;
    auto graph = AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "aim", "type": "Trigger"}],
      "layers": [{"states": [{"name": "menu", "transitions": [
                                {"to": "aim", "conditions": [{"mode": "If", "parameter": "aim"}]}]},
                             {"name": "aim"}]}]
    })"),
                                              error);
    ASSERT_TRUE(graph.has_value()) << error;
    GameObject* rig = GameObject::Create("Rig");
    auto* animator = rig->AddComponent<Animator>();
    animator->SetController(std::make_shared<AnimatorController>(std::move(*graph)));
    auto* states = rig->AddComponent<StateDrivenCamera>();
    VirtualCamera& menu = AddVirtualCamera("MenuCam", {0, 5, -10});
    VirtualCamera& aim = AddVirtualCamera("AimCam", {2, 1, -3});
    // Being children of the rig is what takes these cameras out of the brain's own choice and
    // leaves them to the state-driven camera.
    menu.GetTransform().SetParent(&rig->GetTransform());
    aim.GetTransform().SetParent(&rig->GetTransform());
    states->SetAnimatedTarget(animator);
    // Each entry pairs a state name with the camera to show; the names must match those in the
    // graph above.
    states->Instructions() = {{"menu", Handle<VirtualCameraBase>(&menu)},
                              {"aim", Handle<VirtualCameraBase>(&aim)}};
    states->DefaultBlend() = {Ease::Linear, 0.5f};
    int aimLives = 0;
    VirtualCameraBase* aimPrevious = nullptr;
    // The previous camera passed here is the sibling that was live, not the state-driven parent.
    aim.WentLive.Add([&](VirtualCameraBase* previous) {
        ++aimLives;
        aimPrevious = previous;
    });

    // The children are not chosen on their own, though they have the state-driven camera's priority.
    m_engine.Step();
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), states);
    EXPECT_EQ(states->LiveChild(), &menu);
    EXPECT_TRUE(menu.IsLive());
    EXPECT_FALSE(aim.IsLive());
    ExpectNear(m_camera->GetTransform().Position(), {0, 5, -10});

    animator->SetTrigger("aim");
    m_engine.Step();
    EXPECT_EQ(states->LiveChild(), &aim);
    EXPECT_EQ(aimLives, 1);
    EXPECT_EQ(aimPrevious, &menu);
    EXPECT_TRUE(states->IsBlending());
    // The step that fired the trigger already counted as the blend's first frame. Halfway between
    // (0, 5, -10) and (2, 1, -3) is (1, 3, -6.5).
    m_engine.Run(14); // 15 of the blend's 30 frames
    ExpectNear(m_camera->GetTransform().Position(), {1, 3, -6.5f});
    m_engine.Run(15);
    ExpectNear(m_camera->GetTransform().Position(), {2, 1, -3});
}

TEST_F(VirtualCameraTest, FilesAuthorCamerasGroupsAndLiveMessages) {
    std::string error;
    const auto rig = ObjectTemplate::Read(nlohmann::json::parse(R"({"root": {"name": "Rig", "children": [
      {"name": "A", "id": "a", "transform": {"position": [-2, 0, 0]}},
      {"name": "B", "id": "b", "transform": {"position": [2, 0, 0]}},
      {"name": "Group", "id": "group", "components": [{"type": "TargetGroup", "fields": {
         "m_positionMode": "GroupAverage",
         "m_targets": [{"target": {"$ref": "a"}, "weight": 1, "radius": 1},
                       {"target": {"$ref": "b"}, "weight": 1, "radius": 1}]}}]},
      {"name": "State", "id": "state", "components": [{"type": "LiveListener"}]},
      {"name": "Cam", "components": [{"type": "VirtualCamera", "fields": {
         "m_priority": 50, "m_follow": {"$ref": "group"}, "m_lookAt": {"$ref": "group"},
         "m_followOffset": [0, 0, -10], "m_groupFraming": "None", "m_fieldOfView": 35,
         "m_liveMessages": [{"target": {"$ref": "state"}, "method": "OnCameraLive"}]}}]}
    ]}})"),
                                          "rig.json", error);
    ASSERT_NE(rig, nullptr) << error;
    GameObject* made = rig->Instantiate();
    m_brain->DefaultBlend().time = 0.0f;
    m_engine.Step();
    // A and B weigh the same at -2 and 2, so the group sits at the origin and the follow offset
    // alone decides the position; with framing "None" neither distance nor lens is adjusted.
    ExpectNear(m_camera->GetTransform().Position(), {0, 0, -10});
    EXPECT_FLOAT_EQ(m_camera->FieldOfView(), 35.0f);
    // The index follows the order of children in the JSON, where "State" is the fourth; adding a
    // child before it shifts this.
    const auto* listener = made->GetTransform().GetChild(3)->GetGameObject().GetComponent<LiveListener>();
    EXPECT_EQ(listener->lives, 1);
    m_engine.Step();
    // The message is sent when the camera goes live, not in each frame it stays live, so a second
    // step adds nothing.
    EXPECT_EQ(listener->lives, 1);
}

} // namespace

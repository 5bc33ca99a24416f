/*
 * Checks that physics values written in JSON reach the components and the physics world. A
 * template is parsed, read by ObjectTemplate and instantiated, after which the getters and the
 * world are compared with the numbers in the text. One test spoils a single value and expects a
 * helpful error in place of a template, and another applies world-wide settings from a scene.
 * Changing a number in the JSON means changing the matching expectation too.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ObjectTemplate.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace engine;

/// A rag-doll limb as a template writes it: every body, collider and joint field set.
const char* const kLimb = R"({
  "root": {
    "name": "Chest",
    "id": "chest",
    "components": [
      {"type": "Rigidbody", "id": "chestBody", "fields": {"isKinematic": true, "useGravity": false}},
      {"type": "BoxCollider", "fields": {"size": [0.4, 0.5, 0.2], "center": [0, 0.1, 0], "isTrigger": true}}
    ],
    "children": [{
      "name": "Arm",
      "transform": {"position": [0.3, 0, 0]},
      "components": [
        {"type": "Rigidbody", "fields": {
          "mass": 2.5, "drag": 0.1, "angularDrag": 0.2, "maxAngularVelocity": 20,
          "collisionDetection": "ContinuousSpeculative", "constraints": ["FreezePositionZ", "FreezeRotationX"],
          "sleep": {"velocity": 0.5, "angularVelocity": 1, "time": 0.5}}},
        {"type": "CapsuleCollider", "fields": {"radius": 0.08, "height": 0.4, "direction": 0,
          "material": {"friction": 0.8, "rollingFriction": 0.3, "bounciness": 0.1}}},
        {"type": "CharacterJoint", "fields": {"connectedBody": {"$ref": "chestBody"}, "anchor": [-0.1, 0, 0],
          "axis": [1, 0, 0], "swingAxis": [0, 0, 1], "lowTwistLimit": -30, "highTwistLimit": 45,
          "swing1Limit": 60, "swing2Limit": 15}}
      ]
    }, {
      "name": "Hand",
      "components": [
        {"type": "SphereCollider", "fields": {"radius": 0.05}},
        {"type": "MeshCollider", "fields": {"convex": true, "points": [[0, 0, 0], [0.1, 0, 0], [0, 0.1, 0], [0, 0, 0.1]]}}
      ]
    }]
  }
})";

TEST(PhysicsFieldsTest, ATemplateSetsEveryBodyColliderAndJointField) {
    // Created before the template is instantiated; its PhysicsSystem holds the world that is read
    // further down.
    Engine engine;
    std::string error;
    const auto limb = ObjectTemplate::Read(nlohmann::json::parse(kLimb), "limb.json", error);
    // Read gives null on failure and explains it in `error`, which is printed here to show why the
    // template was refused.
    ASSERT_TRUE(limb) << error;
    GameObject* chest = limb->Instantiate();
    ASSERT_NE(chest, nullptr);
    // Children are found by the name given in the template, so renaming "Arm" or "Hand" there
    // breaks these lookups.
    GameObject& arm = chest->GetTransform().Find("Arm")->GetGameObject();

    const auto* chestBody = chest->GetComponent<Rigidbody>();
    EXPECT_TRUE(chestBody->IsKinematic());
    EXPECT_FALSE(chestBody->UseGravity());
    const auto* box = chest->GetComponent<BoxCollider>();
    // Exact comparison works because the values are only parsed and narrowed to float, with no
    // arithmetic in between.
    EXPECT_EQ(box->Size(), glm::vec3(0.4f, 0.5f, 0.2f));
    EXPECT_EQ(box->Centre(), glm::vec3(0.0f, 0.1f, 0.0f));
    EXPECT_TRUE(box->IsTrigger());

    const auto* body = arm.GetComponent<Rigidbody>();
    EXPECT_EQ(body->Mass(), 2.5f);
    EXPECT_EQ(body->Drag(), 0.1f);
    EXPECT_EQ(body->AngularDrag(), 0.2f);
    EXPECT_EQ(body->MaxAngularVelocity(), 20.0f);
    EXPECT_EQ(body->CollisionDetection(), CollisionDetectionMode::ContinuousSpeculative);
    // The template lists constraints as an array of names, which are combined into one set of
    // flags.
    EXPECT_EQ(body->Constraints(),
              RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX);
    // The thresholds come from the nested "sleep" object, and a whole number such as 1 must be
    // accepted for a float field.
    EXPECT_EQ(body->SleepThresholds().velocity, 0.5f);
    EXPECT_EQ(body->SleepThresholds().angularVelocity, 1.0f);
    EXPECT_EQ(body->SleepThresholds().time, 0.5f);

    const auto* capsule = arm.GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->Radius(), 0.08f);
    EXPECT_EQ(capsule->Height(), 0.4f);
    EXPECT_EQ(capsule->Direction(), 0);
    EXPECT_EQ(capsule->Material().friction, 0.8f);
    EXPECT_EQ(capsule->Material().rollingFriction, 0.3f);
    EXPECT_EQ(capsule->Material().bounciness, 0.1f);
    auto& world = engine.System<PhysicsSystem>().World();
    // Asks the world itself through the collider's id, since a component could return the right
    // value without ever passing it on. No frame has run yet, so the material has to be there
    // straight after instantiation.
    EXPECT_EQ(world.Material(capsule->Id()).rollingFriction, 0.3f);
    EXPECT_EQ(world.GetSleepThresholds(body->Body()).time, 0.5f);

    const auto* joint = arm.GetComponent<CharacterJoint>();
    // The "$ref" names the id given to the chest's Rigidbody, and in the instance it must have
    // become a pointer to that very component.
    EXPECT_EQ(joint->ConnectedBody(), chestBody);
    EXPECT_EQ(joint->Anchor(), glm::vec3(-0.1f, 0.0f, 0.0f));
    EXPECT_EQ(joint->SwingAxis(), glm::vec3(0.0f, 0.0f, 1.0f));
    // The lower twist limit is negative and must keep its sign; the two twist limits, -30 and 45,
    // need not be symmetric.
    EXPECT_EQ(joint->LowTwistLimit(), -30.0f);
    EXPECT_EQ(joint->HighTwistLimit(), 45.0f);
    EXPECT_EQ(joint->Swing1Limit(), 60.0f);
    EXPECT_EQ(joint->Swing2Limit(), 15.0f);
    engine.Run(2);
    // The joint's fields can be read at once, but its id in the world is checked only after two
    // frames, when the bodies on both ends exist.
    EXPECT_FALSE(joint->Id().IsNull());

    GameObject& hand = chest->GetTransform().Find("Hand")->GetGameObject();
    EXPECT_EQ(hand.GetComponent<SphereCollider>()->Radius(), 0.05f);
    // Four points that do not lie in one plane, the fewest that can enclose a convex volume.
    EXPECT_EQ(hand.GetComponent<MeshCollider>()->Points().size(), 4u);
}

// A wrong mode has to make the whole read fail, with a message that leads the author of the
// template to the file, the field and the accepted values.
TEST(PhysicsFieldsTest, AnUnknownModeFailsTheFileNamingTheField) {
    nlohmann::json file = nlohmann::json::parse(kLimb);
    // Points at the arm's Rigidbody: first child, first component. On a mutable object nlohmann's
    // operator[] adds a missing key, so if the order in kLimb changes this line may write a field
    // elsewhere without complaint.
    file["root"]["children"][0]["components"][0]["fields"]["collisionDetection"] = "Sweep";
    std::string error;
    EXPECT_EQ(ObjectTemplate::Read(file, "limb.json", error), nullptr);
    EXPECT_NE(error.find("limb.json"), std::string::npos) << error;
    EXPECT_NE(error.find("collisionDetection"), std::string::npos) << error;
    // This mode's name has just been overwritten in the JSON, so it can only appear in the message
    // as one of the modes on offer.
    EXPECT_NE(error.find("ContinuousSpeculative"), std::string::npos) << error;
}

TEST(PhysicsFieldsTest, SceneSettingsReachTheWorld) {
    // The layer table is static and not part of the engine. The name has to exist before the
    // settings are applied, because they refer to the layer by name.
    Layers::Define(12, "Debris");
    Engine engine;
    // Starts capturing before Instantiate, so that an error logged while the settings are applied
    // is caught.
    LogCapture capture;
    const char* const scene =
        R"({"root": {"name": "Physics", "components": [{"type": "PhysicsSettings", "fields": {
        "gravity": [0, -5, 0], "solverIterations": 4, "killHeight": -20,
        "ignoreLayerCollisions": [{"a": "Debris", "b": "Debris"}, {"a": "Debris", "b": "Nowhere"}]}}]}})";
    std::string error;
    const auto settings = ObjectTemplate::Read(nlohmann::json::parse(scene), "physics.json", error);
    ASSERT_TRUE(settings) << error;
    // The returned object is not needed: creating the component is enough to change the world,
    // without running a frame.
    settings->Instantiate();
    const PhysicsWorld& world = engine.System<PhysicsSystem>().World();
    EXPECT_EQ(world.Gravity(), glm::vec3(0.0f, -5.0f, 0.0f));
    EXPECT_EQ(world.SolverIterations(), 4);
    EXPECT_EQ(world.KillHeight(), -20.0f);
    // "Debris" was looked up as layer 12, and a layer may be told to ignore itself.
    EXPECT_TRUE(world.GetIgnoreLayerCollision(12, 12));
    // An unknown layer name is logged as an error and does not fail the read, and the valid pair
    // in the same list still takes effect.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no layer named 'Nowhere'"));
    // Puts the shared layer table back, so that "Debris" does not leak into tests that run later
    // in the same process.
    Layers::ResetToBuiltIn();
}

} // namespace

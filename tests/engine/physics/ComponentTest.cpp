/*
 * Builds small scenes of GameObjects in a running engine and checks what physics does to their
 * transforms and components. Each test places objects, advances frames with Run or Step, then
 * reads transforms, recorded contacts, or queries on the PhysicsSystem. The fixture supplies the
 * engine and a static floor, and ContactRecorder stores the callbacks its object receives. Resting
 * heights follow from the floor's top at y = 0, so a ball of radius 0.5 settles with its centre at
 * 0.5.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace engine;

/// Keeps the contacts its object hears about.
class ContactRecorder : public Behaviour {
public:
    void OnCollisionEnter(const Collision& collision) override {
        // Stored before onEnter runs, so the contact is already counted when the handler destroys
        // objects. The pointers inside a stored Collision may then refer to objects that are gone.
        enters.push_back(collision);
        // Most tests set no handler, and calling an empty std::function would throw.
        if (onEnter) {
            onEnter(collision);
        }
    }
    // Only counted, because a resting contact can report a stay on step after step.
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { exits.push_back(collision); }
    void OnTriggerEnter(Collider& other) override { triggerEnters.push_back(&other); }

    std::vector<Collision> enters;
    std::vector<Collision> exits;
    int stays = 0;
    std::vector<Collider*> triggerEnters;
    std::function<void(const Collision&)> onEnter;
};

/// A running engine with a static floor whose top is y = 0.
class PhysicsComponentTest : public ::testing::Test {
protected:
    // The engine member is already constructed when this body runs, so the floor is created into a
    // live engine. A box 1 m high centred at y = -0.5 spans -1 to 0, and it reaches 20 m from the
    // origin along x and z. It gets no Rigidbody, which is why contacts with it carry a null
    // rigidbody.
    PhysicsComponentTest() {
        floor = GameObject::Create("Floor");
        floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
        floorRecorder = floor->AddComponent<ContactRecorder>();
    }

    // Leaves the collider's radius at its default, which the tests take to be 0.5: a ball at y = 5
    // is hit by a downward ray at 5.5.
    GameObject* AddBall(const char* name, glm::vec3 position) {
        GameObject* ball = GameObject::Create(name);
        ball->GetTransform().SetPosition(position);
        ball->AddComponent<Rigidbody>();
        ball->AddComponent<SphereCollider>();
        return ball;
    }

    Engine engine;
    // Raw pointers that the fixture never deletes. A test that destroys the floor or its recorder
    // must not use them afterwards.
    GameObject* floor = nullptr;
    ContactRecorder* floorRecorder = nullptr;
};

// The ball drops 1.5 m and rests well within the 120 frames, which are two seconds at 60 frames a
// second. A single enter on each side shows that settling does not break and renew the contact.
TEST_F(PhysicsComponentTest, BallLandsAndBothObjectsHearOfIt) {
    GameObject* ball = AddBall("Ball", {0.0f, 2.0f, 0.0f});
    auto* recorder = ball->AddComponent<ContactRecorder>();
    engine.Run(120);

    EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.02f);
    ASSERT_EQ(recorder->enters.size(), 1u);
    const Collision& hit = recorder->enters[0];
    EXPECT_EQ(hit.gameObject, floor);
    EXPECT_EQ(hit.collider, floor->GetComponent<BoxCollider>());
    // The floor has a collider but no body, so there is nothing to name here; the floor's own
    // report does name the ball's Rigidbody.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_EQ(hit.contacts[0].thisCollider, ball->GetComponent<SphereCollider>());
    // The normal points from the other collider towards the receiver, so the ball sees the floor
    // pushing up.
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f);

    ASSERT_EQ(floorRecorder->enters.size(), 1u);
    EXPECT_EQ(floorRecorder->enters[0].gameObject, ball);
    EXPECT_EQ(floorRecorder->enters[0].rigidbody, ball->GetComponent<Rigidbody>());
}

// The crate has a body but no collider of its own, so it can only be held up through the box on
// its child. Its recorder sits on the body's object and must still hear of the child's contact.
TEST_F(PhysicsComponentTest, ChildCollidersRideTheirParentsBody) {
    GameObject* crate = GameObject::Create("Crate");
    crate->GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    auto* body = crate->AddComponent<Rigidbody>();
    auto* crateRecorder = crate->AddComponent<ContactRecorder>();
    GameObject* side = GameObject::Create("Side", &crate->GetTransform());
    side->GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    auto* box = side->AddComponent<BoxCollider>();
    box->SetSize({0.5f, 0.5f, 0.5f});
    // The box supports the body 1 m off centre, which would otherwise tip the crate and spoil both
    // the height and the x checks.
    body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    engine.Run(150);

    EXPECT_EQ(box->AttachedRigidbody(), body);
    // The box hangs 1 m to the side of the body and holds it 0.25 m above the floor.
    EXPECT_NEAR(side->GetTransform().Position().y, 0.25f, 0.02f);
    EXPECT_NEAR(crate->GetTransform().Position().x, 0.0f, 1e-3f);
    ASSERT_EQ(crateRecorder->enters.size(), 1u);
    EXPECT_EQ(crateRecorder->enters[0].gameObject, floor);
    // The message arrives at the crate, yet the contact point names the child collider that really
    // touched.
    EXPECT_EQ(crateRecorder->enters[0].contacts[0].thisCollider, box);
}

// The hand is moved only through its transform, so the kinematic body and the child trigger have
// to follow it into the simulation. Both objects are kinematic, and the overlap must be reported
// all the same.
TEST_F(PhysicsComponentTest, TriggerOnAKinematicHandMovedByItsTransformHitsABone) {
    GameObject* hand = GameObject::Create("Hand");
    hand->GetTransform().SetPosition({-3.0f, 1.0f, 0.0f});
    hand->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* handRecorder = hand->AddComponent<ContactRecorder>();
    GameObject* blade = GameObject::Create("Blade", &hand->GetTransform());
    blade->GetTransform().SetLocalPosition({0.8f, 0.0f, 0.0f});
    auto* bladeCollider = blade->AddComponent<BoxCollider>();
    bladeCollider->SetSize({1.0f, 0.2f, 0.2f});
    bladeCollider->SetTrigger(true);

    GameObject* bone = GameObject::Create("Bone");
    bone->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    bone->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* boneCollider = bone->AddComponent<CapsuleCollider>();
    boneCollider->SetRadius(0.2f);
    boneCollider->SetHeight(1.0f);
    auto* boneRecorder = bone->AddComponent<ContactRecorder>();

    // The blade's tip starts at -3 + 0.8 + 0.5 = -1.7 and the bone's surface is no further than
    // -0.2, so at most 1.5 m, or about 75 moves of 0.02, are needed. Stopping at the first enter
    // keeps the counts below at one.
    for (int frame = 0; frame < 120 && boneRecorder->triggerEnters.empty(); ++frame) {
        hand->GetTransform().Translate({0.02f, 0.0f, 0.0f}, Space::World);
        engine.Step();
    }
    ASSERT_EQ(boneRecorder->triggerEnters.size(), 1u);
    EXPECT_EQ(boneRecorder->triggerEnters[0], bladeCollider);
    // The hand's object carries the blade, so it hears of the blade's contacts too.
    ASSERT_EQ(handRecorder->triggerEnters.size(), 1u);
    EXPECT_EQ(handRecorder->triggerEnters[0], boneCollider);
    EXPECT_TRUE(boneRecorder->enters.empty());
    // Exact comparison, because a kinematic bone touched by a trigger must not be displaced at
    // all.
    EXPECT_EQ(bone->GetTransform().Position(), glm::vec3(0.0f, 1.0f, 0.0f));
}

// The handler removes a bystander and the very floor being touched while the contact is still
// being delivered. It uses both DestroyImmediate and Destroy, so each way is exercised from inside
// a callback.
TEST_F(PhysicsComponentTest, DestroyingObjectsInsideAContactIsSafe) {
    GameObject* ball = AddBall("Ball", {0.0f, 1.0f, 0.0f});
    GameObject* other = AddBall("Other", {3.0f, 1.0f, 0.0f});
    auto* recorder = ball->AddComponent<ContactRecorder>();
    recorder->onEnter = [&](const Collision&) {
        Object::DestroyImmediate(other);
        Object::Destroy(floor);
    };
    engine.Run(120);
    EXPECT_EQ(recorder->enters.size(), 1u);
    // A floor still in place would hold the centre at 0.5; below -1 the ball has passed even the
    // floor's underside.
    EXPECT_LT(ball->GetTransform().Position().y, -1.0f);
}

// No frame is run here, so creation, deactivation and layer changes all have to show in queries
// without a step.
TEST_F(PhysicsComponentTest, InactiveObjectsLeaveTheWorldAndQueriesFindComponents) {
    GameObject* ball = AddBall("Ball", {0.0f, 5.0f, 0.0f});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    auto& physics = engine.System<PhysicsSystem>();
    // The ray starts at y = 10 and meets the top of the ball at 5 + 0.5 = 5.5, hence the distance
    // of 4.5.
    const auto hit = physics.Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, ball->GetComponent<SphereCollider>());
    EXPECT_EQ(hit->rigidbody, ball->GetComponent<Rigidbody>());
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);

    // Deactivating takes the body out of the world at once: the same ray now reaches the floor and
    // the component's body id is null.
    ball->SetActive(false);
    const auto below = physics.Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
    ASSERT_TRUE(below.has_value());
    EXPECT_EQ(below->collider, floor->GetComponent<BoxCollider>());
    EXPECT_TRUE(ball->GetComponent<Rigidbody>()->Body().IsNull());

    ball->SetActive(true);
    ball->SetLayer(9);
    // The mask has every bit set except bit 9, so the ray skips the ball on that layer and goes on
    // to the floor.
    const auto past = physics.Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 100.0f, ~(1u << 9));
    ASSERT_TRUE(past.has_value());
    EXPECT_EQ(past->collider, floor->GetComponent<BoxCollider>());
    // Asked without a mask, this finds the ball again, which proves that the ray passed it because
    // of its layer and not because it was still out of the world.
    const auto found = physics.OverlapSphere({0.0f, 5.0f, 0.0f}, 0.1f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], ball->GetComponent<SphereCollider>());
}

TEST_F(PhysicsComponentTest, SlowMotionSlowsTheSimulation) {
    // Drops a fresh ball for 30 frames at the given time scale and returns how far it fell.
    auto fallIn = [&](float timeScale) {
        GameObject* ball = AddBall("Ball", {0.0f, 20.0f, 0.0f});
        engine.GetTime().SetTimeScale(timeScale);
        // The fixed step shrinks with the time scale, 0.02 to 0.005 at a quarter speed, so a frame
        // still holds about as many physics steps and the slow fall is not sampled more coarsely.
        engine.GetTime().SetFixedDeltaTime(0.02f * timeScale);
        engine.Run(30);
        const float fall = 20.0f - ball->GetTransform().Position().y;
        // Removed after its height is read and before the next run, which starts a new ball at the
        // same spot.
        Object::DestroyImmediate(ball);
        return fall;
    };
    const float normal = fallIn(1.0f);
    const float slow = fallIn(0.25f);
    // Half a second of frames: a quarter of the simulated time, a sixteenth of the fall.
    EXPECT_NEAR(slow * 16.0f, normal, normal * 0.1f);
}

// The anchor lies 1 m to the limb's left, at 1 - 1 = 0 in x, which is exactly the root's position.
// The kinematic root stays put while the limb swings under gravity, so the distance between them
// must remain close to 1.
TEST_F(PhysicsComponentTest, CharacterJointHoldsALimbOnceBothBodiesExist) {
    GameObject* root = GameObject::Create("Root");
    root->GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    auto* rootBody = root->AddComponent<Rigidbody>();
    rootBody->SetKinematic(true);
    GameObject* limb = AddBall("Limb", {1.0f, 3.0f, 0.0f});
    auto* joint = limb->AddComponent<CharacterJoint>();
    joint->SetConnectedBody(rootBody);
    joint->SetAnchor({-1.0f, 0.0f, 0.0f});
    engine.Run(60);
    EXPECT_FALSE(joint->Id().IsNull());
    EXPECT_NEAR(glm::length(limb->GetTransform().Position() - root->GetTransform().Position()), 1.0f, 0.08f);
}

/// Hears only of new contacts, as a voxel does.
class EnterListener : public Behaviour {
public:
    void OnCollisionEnter(const Collision&) override { ++enters; }
    int enters = 0;
};

// The world is told which events each collider's listeners want, so unheard reports need not be
// made. The test looks at those flags with an enter-only listener, then adds a recorder and
// expects stays to begin.
TEST_F(PhysicsComponentTest, ReportsNobodyHearsStopUntilTheComponentsChange) {
    // Takes away the floor's only listener, so its flags have nobody left to serve.
    Object::DestroyImmediate(floorRecorder);
    GameObject* ball = AddBall("Ball", {0.0f, 0.6f, 0.0f});
    auto* listener = ball->AddComponent<EnterListener>();
    auto* collider = ball->GetComponent<SphereCollider>();
    auto& world = engine.System<PhysicsSystem>().World();
    engine.Run(60);
    EXPECT_EQ(listener->enters, 1);
    // Nobody on either object hears stays, and nobody on the floor hears anything.
    EXPECT_FALSE(HasFlag(world.Reports(collider->Id()), ContactEvents::CollisionStay));
    EXPECT_TRUE(HasFlag(world.Reports(collider->Id()), ContactEvents::CollisionEnter));
    EXPECT_EQ(world.Reports(floor->GetComponent<BoxCollider>()->Id()) & ContactEvents::CollisionEnter,
              ContactEvents::None);

    // Added while the ball already rests on the floor, so it hears stays but no enter for the
    // contact in progress.
    auto* recorder = ball->AddComponent<ContactRecorder>();
    engine.Run(5);
    EXPECT_GT(recorder->stays, 0);
    // Throws the ball clear of the floor so that it lands once more. The listener reaches two
    // enters, while the later recorder has seen only this second landing.
    ball->GetComponent<Rigidbody>()->SetVelocity({0.0f, 4.0f, 0.0f});
    engine.Run(120);
    EXPECT_EQ(listener->enters, 2);
    EXPECT_EQ(recorder->enters.size(), 1u);
}

// At x = 30 the ball is beyond the floor's edge at 20, so nothing stops it on its way down to the
// kill height.
TEST_F(PhysicsComponentTest, ObjectsFallingPastTheKillHeightAreDeactivated) {
    engine.System<PhysicsSystem>().World().SetKillHeight(-3.0f);
    GameObject* ball = AddBall("Ball", {30.0f, 2.0f, 0.0f});
    engine.Run(60);
    EXPECT_FALSE(ball->ActiveSelf());
    // The transform keeps the last simulated position after deactivation, although the body is
    // already gone.
    EXPECT_LT(ball->GetTransform().Position().y, -3.0f);
    EXPECT_TRUE(ball->GetComponent<Rigidbody>()->Body().IsNull());
}

// The opposite direction to moving a hand by its transform: here the body is given the target and
// the transform has to arrive at exactly that position.
TEST_F(PhysicsComponentTest, AKinematicBodyMovedThroughItsBodyCarriesItsTransform) {
    GameObject* hand = GameObject::Create("Hand");
    auto* body = hand->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    engine.Run(2);
    body->MovePosition({1.0f, 2.0f, 3.0f});
    engine.Run(2);
    EXPECT_EQ(hand->GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

// A sleeping body does not move, so its child's new place must reach the world by another way than
// the body's motion. No frame runs between the move and the ray.
TEST_F(PhysicsComponentTest, AChildColliderMovedOnASleepingBodyMovesInTheWorld) {
    GameObject* crate = GameObject::Create("Crate");
    crate->GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
    auto* body = crate->AddComponent<Rigidbody>();
    // With gravity off the crate hovers at y = 0.5, its 0.2 sphere clear of the floor, and can
    // fall asleep there.
    body->SetUseGravity(false);
    GameObject* side = GameObject::Create("Side", &crate->GetTransform());
    side->AddComponent<SphereCollider>()->SetRadius(0.2f);
    engine.Run(150);
    ASSERT_TRUE(body->IsSleeping());
    auto& physics = engine.System<PhysicsSystem>();
    side->GetTransform().SetLocalPosition({2.0f, 0.0f, 0.0f});
    const auto hit = physics.Raycast({2.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->rigidbody, body);
    // The sphere's top is at 0.5 + 0.2 = 0.7. Had the collider stayed at x = 0, this ray at x = 2
    // would have reached the floor at y = 0 and named no rigidbody.
    EXPECT_NEAR(hit->point.y, 0.7f, 1e-3f);
}

} // namespace

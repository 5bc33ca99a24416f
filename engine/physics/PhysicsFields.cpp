// Lets scene and template files set up rigid bodies, colliders, their surfaces and character joints.
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/FieldRegistration.h"

namespace engine {
namespace {

// The constants in this namespace are registrations whose constructors run during static
// initialisation, with no call from elsewhere. Nothing outside can name them, so a linker may
// leave this object file out of a static library unless something pulls it in. The strings are the
// spelling scene and template files use, so renaming one breaks the files that contain it.
const EnumRegistration<CollisionDetectionMode> kDetectionNames({
    {"Discrete", CollisionDetectionMode::Discrete},
    {"Continuous", CollisionDetectionMode::Continuous},
    {"ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic},
    {"ContinuousSpeculative", CollisionDetectionMode::ContinuousSpeculative},
});

// One name maps to one flag value. Mixtures need no entry of their own, because the constraints
// property below takes a list of these names and combines them.
const EnumRegistration<RigidbodyConstraints> kConstraintNames({
    {"None", RigidbodyConstraints::None},
    {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
    {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
    {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
    {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
    {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
    {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
    {"FreezePosition", RigidbodyConstraints::FreezePosition},
    {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
    {"FreezeAll", RigidbodyConstraints::FreezeAll},
});

// These are bound straight to data members, so filling them runs no setter. A collider takes up
// the values when its material property passes the whole struct to SetMaterial.
const auto kMaterialFields = FieldRegistration<PhysicsMaterial>("PhysicsMaterial")
                                 .Field("friction", &PhysicsMaterial::friction)
                                 .Field("rollingFriction", &PhysicsMaterial::rollingFriction)
                                 .Field("bounciness", &PhysicsMaterial::bounciness);

const auto kSleepFields = FieldRegistration<SleepThresholds>("SleepThresholds")
                              .Field("velocity", &SleepThresholds::velocity)
                              .Field("angularVelocity", &SleepThresholds::angularVelocity)
                              .Field("time", &SleepThresholds::time);

// Wraps a one-argument Rigidbody setter as the callable that Property expects. T is deduced from
// the setter's parameter, which may be a value or a const reference; stripping the qualifiers
// gives the same value type for both. An overloaded setter would leave T ambiguous and needs a
// lambda instead.
template <typename T>
auto Setter(void (Rigidbody::*set)(T)) {
    return [set](Rigidbody& body, const std::remove_cvref_t<T>& value) { (body.*set)(value); };
}

// Each value goes through the public setter rather than into a member, so a body loaded from a
// file is changed the same way as one set up from code.
const auto kRigidbodyFields =
    FieldRegistration<Rigidbody>()
        .Property<float>("mass", Setter(&Rigidbody::SetMass))
        .Property<bool>("useGravity", Setter(&Rigidbody::SetUseGravity))
        .Property<bool>("isKinematic", Setter(&Rigidbody::SetKinematic))
        .Property<float>("drag", Setter(&Rigidbody::SetDrag))
        .Property<float>("angularDrag", Setter(&Rigidbody::SetAngularDrag))
        .Property<float>("maxAngularVelocity", Setter(&Rigidbody::SetMaxAngularVelocity))
        .Property<CollisionDetectionMode>("collisionDetection", Setter(&Rigidbody::SetCollisionDetection))
        .Property<SleepThresholds>("sleep", Setter(&Rigidbody::SetSleepThresholds))
        // A list of flags, ["FreezePositionZ", "FreezeRotation"], combined.
        .Property<std::vector<RigidbodyConstraints>>(
            "constraints", [](Rigidbody& body, const std::vector<RigidbodyConstraints>& flags) {
                // Starts from None, and the setter runs once with the finished value. The list
                // therefore replaces the body's constraints instead of adding to them, and an
                // empty list sets None.
                RigidbodyConstraints combined = RigidbodyConstraints::None;
                for (const RigidbodyConstraints flag : flags) {
                    combined = combined | flag;
                }
                body.SetConstraints(combined);
            });

// The lambdas take the base class and so work for any collider shape. The file key is spelled
// "center" although the setter is SetCentre.
const auto kColliderFields =
    FieldRegistration<Collider>()
        .Property<bool>("isTrigger", [](Collider& c, const bool& v) { c.SetTrigger(v); })
        .Property<glm::vec3>("center", [](Collider& c, const glm::vec3& v) { c.SetCentre(v); })
        .Property<PhysicsMaterial>("material",
                                   [](Collider& c, const PhysicsMaterial& v) { c.SetMaterial(v); });

const auto kBoxFields = FieldRegistration<BoxCollider>().Property<glm::vec3>(
    "size", [](BoxCollider& c, const glm::vec3& v) { c.SetSize(v); });

const auto kSphereFields = FieldRegistration<SphereCollider>().Property<float>(
    "radius", [](SphereCollider& c, const float& v) { c.SetRadius(v); });

// Radius and height arrive in separate calls, so each setter runs while the other dimension may
// still hold its earlier value.
const auto kCapsuleFields =
    FieldRegistration<CapsuleCollider>()
        .Property<float>("radius", [](CapsuleCollider& c, const float& v) { c.SetRadius(v); })
        .Property<float>("height", [](CapsuleCollider& c, const float& v) { c.SetHeight(v); })
        .Property<int>("direction", [](CapsuleCollider& c, const int& v) { c.SetDirection(v); });

// A false "convex" is accepted but does not change the simulated shape, which stays the hull. The
// points are copied here, because SetPoints takes its vector by value and the source is const.
const auto kMeshColliderFields =
    FieldRegistration<MeshCollider>()
        .Property<bool>("convex", [](MeshCollider& c, const bool& v) { c.SetConvex(v); })
        .Property<std::vector<glm::vec3>>(
            "points", [](MeshCollider& c, const std::vector<glm::vec3>& v) { c.SetPoints(v); });

// The joint's setters take limits in pairs while a file names them singly, so each lambda passes
// the partner's current value along. With limits of -20 and 70, loading a low limit of -45 calls
// SetTwistLimits(-45, 70), and a high limit of 30 then calls SetTwistLimits(-45, 30). The swing
// limits work the same way.
const auto kJointFields =
    FieldRegistration<CharacterJoint>()
        .Property<Handle<Rigidbody>>(
            "connectedBody",
            [](CharacterJoint& j, const Handle<Rigidbody>& v) { j.SetConnectedBody(v.Get()); })
        .Property<glm::vec3>("anchor", [](CharacterJoint& j, const glm::vec3& v) { j.SetAnchor(v); })
        .Property<glm::vec3>("axis", [](CharacterJoint& j, const glm::vec3& v) { j.SetAxis(v); })
        .Property<glm::vec3>("swingAxis", [](CharacterJoint& j, const glm::vec3& v) { j.SetSwingAxis(v); })
        .Property<float>("lowTwistLimit",
                         [](CharacterJoint& j, const float& v) { j.SetTwistLimits(v, j.HighTwistLimit()); })
        .Property<float>("highTwistLimit",
                         [](CharacterJoint& j, const float& v) { j.SetTwistLimits(j.LowTwistLimit(), v); })
        .Property<float>("swing1Limit",
                         [](CharacterJoint& j, const float& v) { j.SetSwingLimits(v, j.Swing2Limit()); })
        .Property<float>("swing2Limit",
                         [](CharacterJoint& j, const float& v) { j.SetSwingLimits(j.Swing1Limit(), v); });

} // namespace
} // namespace engine

// Lets scene and template files author virtual cameras, target groups and brains.
#include "engine/anim/Animator.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/StateDrivenCamera.h"
#include "engine/cameras/TargetGroup.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/FieldRegistration.h"

namespace engine {

// The component classes declare this struct a friend, which is what lets it take pointers to their
// private members. A new private field in one of them can be registered here without opening up
// the class.
struct VirtualCameraFields {
    static bool Register() {
        // The strings stand apart from the enumerators: renaming an enumerator in code leaves the
        // authored name as it is, while changing a string changes what files have to say. A new
        // enumerator needs its own entry here.
        EnumRegistration<TargetGroup::PositionMode>(
            {{"GroupCenter", TargetGroup::PositionMode::GroupCenter},
             {"GroupAverage", TargetGroup::PositionMode::GroupAverage}});
        EnumRegistration<VirtualCamera::FollowSpace>(
            {{"World", VirtualCamera::FollowSpace::World}, {"Target", VirtualCamera::FollowSpace::Target}});
        EnumRegistration<VirtualCamera::GroupFraming>(
            {{"None", VirtualCamera::GroupFraming::None},
             {"Distance", VirtualCamera::GroupFraming::Distance},
             {"FieldOfView", VirtualCamera::GroupFraming::FieldOfView}});

        FieldRegistration<TargetGroup::Target>("TargetGroup.Target")
            .Field("target", &TargetGroup::Target::target)
            .Field("weight", &TargetGroup::Target::weight)
            .Field("radius", &TargetGroup::Target::radius);
        FieldRegistration<TargetGroup>()
            .Field("m_targets", &TargetGroup::m_targets)
            .Field("m_positionMode", &TargetGroup::m_positionMode);

        // These small structs are values held inside the components below: a custom blend contains
        // a blend definition, and both the state-driven camera and the brain hold one default
        // blend and a list of custom ones.
        FieldRegistration<CameraLiveMessage>("CameraLiveMessage")
            .Field("target", &CameraLiveMessage::target)
            .Field("method", &CameraLiveMessage::method);
        FieldRegistration<CameraBlendDefinition>("CameraBlendDefinition")
            .Field("style", &CameraBlendDefinition::style)
            .Field("time", &CameraBlendDefinition::time);
        FieldRegistration<CustomCameraBlend>("CustomCameraBlend")
            .Field("from", &CustomCameraBlend::from)
            .Field("to", &CustomCameraBlend::to)
            .Field("blend", &CustomCameraBlend::blend);

        // Priority and live messages are registered once, on the base. VirtualCamera and
        // StateDrivenCamera name that base in their type registrations and do not list the two
        // fields again.
        FieldRegistration<VirtualCameraBase>()
            .Field("m_priority", &VirtualCameraBase::m_priority)
            .Field("m_liveMessages", &VirtualCameraBase::m_liveMessages);
        // No ranges are set here; UpdateCamera applies them on use. A file with m_minDistance 5
        // and m_maxDistance 2, for instance, gives a distance of 5, since the upper limit is
        // raised to the lower one. The damping velocity is left out because it is running state.
        FieldRegistration<VirtualCamera>()
            .Field("m_follow", &VirtualCamera::m_follow)
            .Field("m_lookAt", &VirtualCamera::m_lookAt)
            .Field("m_followOffset", &VirtualCamera::m_followOffset)
            .Field("m_followSpace", &VirtualCamera::m_followSpace)
            .Field("m_followDamping", &VirtualCamera::m_followDamping)
            .Field("m_lookAtOffset", &VirtualCamera::m_lookAtOffset)
            .Field("m_lookAtDamping", &VirtualCamera::m_lookAtDamping)
            .Field("m_fieldOfView", &VirtualCamera::m_fieldOfView)
            .Field("m_nearClip", &VirtualCamera::m_nearClip)
            .Field("m_farClip", &VirtualCamera::m_farClip)
            .Field("m_groupFraming", &VirtualCamera::m_groupFraming)
            .Field("m_groupFramingSize", &VirtualCamera::m_groupFramingSize)
            .Field("m_minDistance", &VirtualCamera::m_minDistance)
            .Field("m_maxDistance", &VirtualCamera::m_maxDistance)
            .Field("m_minFieldOfView", &VirtualCamera::m_minFieldOfView)
            .Field("m_maxFieldOfView", &VirtualCamera::m_maxFieldOfView);

        FieldRegistration<StateDrivenCamera::Instruction>("StateDrivenCamera.Instruction")
            .Field("state", &StateDrivenCamera::Instruction::state)
            .Field("camera", &StateDrivenCamera::Instruction::camera);
        FieldRegistration<StateDrivenCamera>()
            .Field("m_animatedTarget", &StateDrivenCamera::m_animatedTarget)
            .Field("m_layerIndex", &StateDrivenCamera::m_layerIndex)
            .Field("m_instructions", &StateDrivenCamera::m_instructions)
            .Field("m_defaultBlend", &StateDrivenCamera::m_defaultBlend)
            .Field("m_customBlends", &StateDrivenCamera::m_customBlends);

        // The blender, the system pointer and the flag for the missing camera are running state
        // and stay unregistered.
        FieldRegistration<CameraBrain>()
            .Field("m_defaultBlend", &CameraBrain::m_defaultBlend)
            .Field("m_customBlends", &CameraBrain::m_customBlends)
            .Field("m_ignoreTimeScale", &CameraBrain::m_ignoreTimeScale);
        return true;
    }
};

namespace {

// Initialising this constant is what runs the registration, and Register returns a value only to
// make that possible.
const bool kRegistered = VirtualCameraFields::Register();

} // namespace

} // namespace engine

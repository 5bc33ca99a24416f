/*
 * Picks a child camera from the animator's state and passes the child's blended pose on as its
 * own. Both the regular update and going live choose through ChildForState and record the choice
 * in the same blender, whose live camera is also the fallback for states without a usable
 * instruction.
 */
#include "engine/cameras/StateDrivenCamera.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const auto stateDrivenCameraType = TypeRegistration<StateDrivenCamera>("StateDrivenCamera")
                                       .FullName("Engine.StateDrivenCamera")
                                       .Base<VirtualCameraBase>();

bool Usable(const Handle<VirtualCameraBase>& camera) {
    return camera && camera->IsActiveAndEnabled();
}

} // namespace

Animator* StateDrivenCamera::AnimatedTarget() const {
    return m_animatedTarget.Get();
}

void StateDrivenCamera::SetAnimatedTarget(Animator* animator) {
    m_animatedTarget = animator;
}

// The first instruction with a matching state and a usable camera wins. If "Run" is listed twice,
// the second entry serves while the first one's camera is disabled. A shown child that was
// disabled is not kept: the first usable camera in the list replaces it, whatever its state.
VirtualCameraBase* StateDrivenCamera::ChildForState() const {
    const Animator* animator = m_animatedTarget.Get();
    if (animator != nullptr && animator->StateMachine() != nullptr) {
        const std::string state = animator->GetCurrentStateInfo(m_layerIndex).name;
        for (const Instruction& instruction : m_instructions) {
            if (instruction.state == state && Usable(instruction.camera)) {
                return instruction.camera.Get();
            }
        }
    }
    if (VirtualCameraBase* shown = m_blender.Live(); shown != nullptr && shown->IsActiveAndEnabled()) {
        return shown;
    }
    for (const Instruction& instruction : m_instructions) {
        if (Usable(instruction.camera)) {
            return instruction.camera.Get();
        }
    }
    return nullptr;
}

void StateDrivenCamera::UpdateCamera(float deltaTime, const CameraUpdateContext& context) {
    VirtualCameraBase* previous = m_blender.Live();
    VirtualCameraBase* next = ChildForState();
    if (next != previous) {
        // The first child has nothing to blend from and gets zero time. When no child is left, the
        // lookup runs with an empty name as its destination.
        const CameraBlendDefinition blend =
            previous != nullptr ? FindCameraBlend(m_customBlends, previous->Name(),
                                                  next != nullptr ? next->Name() : "", m_defaultBlend)
                                : CameraBlendDefinition{m_defaultBlend.style, 0.0f};
        m_blender.SetLive(next, blend);
        // While this camera is not live, children still switch but are not told; OnWentLive tells
        // the current one later.
        if (next != nullptr && IsLive()) {
            next->OnWentLive(previous);
        }
    }
    // The children sit under this object, so the pose is not written to its transform.
    SetPose(m_blender.Update(deltaTime, context));
}

void StateDrivenCamera::OnWentLive(VirtualCameraBase* previous) {
    VirtualCameraBase::OnWentLive(previous);
    VirtualCameraBase* child = ChildForState();
    // The child is set without blend time, since whoever made this camera live already blends into
    // it. Setting it here also means the next update sees no change and does not notify the child
    // twice.
    m_blender.SetLive(child, CameraBlendDefinition{m_defaultBlend.style, 0.0f});
    if (child != nullptr) {
        child->OnWentLive(previous);
    }
}

bool StateDrivenCamera::ShowsCamera(const VirtualCameraBase& camera) const {
    const VirtualCameraBase* child = m_blender.Live();
    // Asking the child in turn also finds cameras nested in further state-driven cameras.
    return &camera == this || (child != nullptr && child->ShowsCamera(camera));
}

} // namespace engine

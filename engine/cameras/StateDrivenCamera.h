#pragma once

#include <string>
#include <vector>

#include "engine/cameras/CameraBlender.h"
#include "engine/cameras/VirtualCameraBase.h"

namespace engine {

class Animator;

/// A virtual camera that shows one of its child cameras by the current state of an animator: each
/// instruction names a state and the camera it shows, and a change of state blends to the next camera
/// (the default blend, or a custom one by the two cameras' object names). A state without instruction
/// keeps the camera shown. The children are the cameras of the instructions; they should sit on child
/// objects of this one, which keeps the brain from choosing them on their own. A child is told it went
/// live when the state-driven camera is live and switches to it, or goes live itself showing it.
class StateDrivenCamera : public VirtualCameraBase {
public:
    struct Instruction {
        std::string state;
        Handle<VirtualCameraBase> camera;
    };

    Animator* AnimatedTarget() const;
    void SetAnimatedTarget(Animator* animator);
    int LayerIndex() const { return m_layerIndex; }
    void SetLayerIndex(int layer) { m_layerIndex = layer; }
    std::vector<Instruction>& Instructions() { return m_instructions; }
    CameraBlendDefinition& DefaultBlend() { return m_defaultBlend; }
    std::vector<CustomCameraBlend>& CustomBlends() { return m_customBlends; }

    /// The child shown now (the target of a running blend).
    VirtualCameraBase* LiveChild() const { return m_blender.Live(); }
    bool IsBlending() const { return m_blender.IsBlending(); }

    void UpdateCamera(float deltaTime, const CameraUpdateContext& context) override;
    void OnWentLive(VirtualCameraBase* previous) override;
    bool ShowsCamera(const VirtualCameraBase& camera) const override;

private:
    friend struct VirtualCameraFields;

    /// The camera the animator's state asks for; the one shown when no instruction matches.
    VirtualCameraBase* ChildForState() const;

    Handle<Animator> m_animatedTarget;
    int m_layerIndex = 0;
    std::vector<Instruction> m_instructions;
    CameraBlendDefinition m_defaultBlend;
    std::vector<CustomCameraBlend> m_customBlends;
    CameraBlender m_blender;
};

} // namespace engine

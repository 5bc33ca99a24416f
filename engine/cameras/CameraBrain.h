#pragma once

#include <vector>

#include "engine/cameras/CameraBlender.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

class Camera;
class Time;
class VirtualCameraSystem;

/// Sits on a real camera and shows the live virtual camera: at the end of every frame it makes the
/// virtual camera of highest priority live, blending into it from the one before (the default blend, or
/// a custom one by the two cameras' object names), and puts the pose on its object's transform and the
/// lens on its camera. Blends run in game time unless told to ignore the time scale.
class CameraBrain : public Behaviour {
public:
    /// The live virtual camera (the target of a running blend), or null.
    VirtualCameraBase* ActiveVirtualCamera() const { return m_blender.Live(); }
    bool IsBlending() const { return m_blender.IsBlending(); }
    /// The running blend's outgoing camera (null when none or when it started from a frozen pose), elapsed
    /// seconds and length.
    VirtualCameraBase* BlendingFrom() const { return m_blender.BlendingFrom(); }
    float BlendElapsed() const { return m_blender.BlendElapsed(); }
    float BlendDuration() const { return m_blender.BlendDuration(); }

    CameraBlendDefinition& DefaultBlend() { return m_defaultBlend; }
    std::vector<CustomCameraBlend>& CustomBlends() { return m_customBlends; }
    bool IgnoreTimeScale() const { return m_ignoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { m_ignoreTimeScale = ignore; }

    /// Raised when a virtual camera goes live on this brain, with the one live before (or null).
    Event<VirtualCameraBase&, VirtualCameraBase*> CameraActivated;

    /// One update by the frame's time: what the end of each frame runs.
    void UpdateBrain(const Time& time);
    /// One update by the given seconds.
    void UpdateBrain(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct VirtualCameraFields;

    CameraBlender m_blender;
    CameraBlendDefinition m_defaultBlend;
    std::vector<CustomCameraBlend> m_customBlends;
    bool m_ignoreTimeScale = false;
    /// A brain without a camera says so once, not every frame.
    bool m_reportedNoCamera = false;
    VirtualCameraSystem* m_system = nullptr;
};

} // namespace engine

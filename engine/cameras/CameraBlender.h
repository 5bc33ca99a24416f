#pragma once

#include "engine/cameras/CameraBlendDefinition.h"
#include "engine/cameras/VirtualCameraBase.h"
#include "engine/core/Handle.h"

namespace engine {

/// Shows one live virtual camera and blends into it from the one live before: the brain does this for
/// its real camera, a state-driven camera for its children. The outgoing camera keeps updating during
/// the blend; a blend cut short by another change starts the next one from the pose shown at that moment.
class CameraBlender {
public:
    VirtualCameraBase* Live() const { return m_live.Get(); }
    /// Makes the camera live (null: none) with the given blend from the one before; a cut when no
    /// camera was live. False when it was live already.
    bool SetLive(VirtualCameraBase* camera, const CameraBlendDefinition& blend);

    /// Updates the live camera (and the outgoing one during a blend), advances the blend by the seconds
    /// and gives the pose to show. Without a live camera the last pose shown stays.
    const CameraPose& Update(float deltaTime, const CameraUpdateContext& context);
    /// The pose shown by the last update.
    const CameraPose& Pose() const { return m_pose; }

    bool IsBlending() const { return m_blending; }
    /// The outgoing camera of the running blend (null when none, or when it starts from a frozen pose).
    VirtualCameraBase* BlendingFrom() const { return m_blending ? m_from.Get() : nullptr; }
    /// Seconds into the running blend and its length.
    float BlendElapsed() const { return m_elapsed; }
    float BlendDuration() const { return m_blend.time; }

private:
    Handle<VirtualCameraBase> m_live;
    Handle<VirtualCameraBase> m_from;
    /// Where a blend starts when its outgoing camera is gone or it interrupted another blend.
    CameraPose m_fromPose;
    CameraBlendDefinition m_blend;
    float m_elapsed = 0.0f;
    bool m_blending = false;
    bool m_shown = false;
    CameraPose m_pose;
};

} // namespace engine

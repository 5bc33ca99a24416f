/*
 * Produces the pose to show from the live camera, easing over from the previous one after a
 * switch. SetLive only prepares the blend; Update moves the cameras and the clock.
 */
#include "engine/cameras/CameraBlender.h"

namespace engine {

bool CameraBlender::SetLive(VirtualCameraBase* camera, const CameraBlendDefinition& blend) {
    VirtualCameraBase* previous = m_live.Get();
    if (camera == previous) {
        return false;
    }
    const bool wasBlending = m_blending;
    // Without a pose already shown there is nothing to ease from, so the first camera appears at
    // once.
    m_blending = camera != nullptr && previous != nullptr && !blend.IsCut() && m_shown;
    if (m_blending) {
        m_blend = blend;
        m_elapsed = 0.0f;
        // A switch in mid-blend starts from the pose last shown, held still, because starting from
        // the previous camera's own pose would jump.
        m_fromPose = wasBlending ? m_pose : previous->Pose();
        m_from = wasBlending ? Handle<VirtualCameraBase>() : Handle<VirtualCameraBase>(previous);
    } else {
        m_from.Reset();
    }
    m_live = camera;
    return true;
}

const CameraPose& CameraBlender::Update(float deltaTime, const CameraUpdateContext& context) {
    VirtualCameraBase* live = m_live.Get();
    if (live == nullptr) {
        m_blending = false;
        return m_pose;
    }
    live->UpdateCamera(deltaTime, context);
    if (!m_blending) {
        m_pose = live->Pose();
        m_shown = true;
        return m_pose;
    }
    // The outgoing camera keeps moving during the blend; once destroyed or disabled, its last pose
    // is used.
    if (VirtualCameraBase* from = m_from.Get(); from != nullptr && from->IsActiveAndEnabled()) {
        from->UpdateCamera(deltaTime, context);
        m_fromPose = from->Pose();
    }
    m_elapsed += deltaTime;
    // Frame times summed in floats fall a hair short of a whole blend.
    if (m_elapsed + 1e-5f >= m_blend.time) {
        m_blending = false;
        m_from.Reset();
        m_pose = live->Pose();
    } else {
        m_pose = BlendPoses(m_fromPose, live->Pose(), EvaluateEase(m_blend.style, m_elapsed / m_blend.time));
    }
    m_shown = true;
    return m_pose;
}

} // namespace engine

/*
 * Drives the object's real camera from the virtual camera system. Each update asks the system for
 * its highest-priority camera, passes a change to the blender, then copies the blended pose to the
 * transform and the lens to the camera. The system pointer is held from enable to disable, and
 * without it an update does nothing.
 */
#include "engine/cameras/CameraBrain.h"

#include "engine/cameras/VirtualCameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

const auto cameraBrainType =
    TypeRegistration<CameraBrain>("CameraBrain").FullName("Engine.CameraBrain").Base<Behaviour>();

} // namespace

void CameraBrain::UpdateBrain(const Time& time) {
    UpdateBrain(m_ignoreTimeScale ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void CameraBrain::UpdateBrain(float deltaTime) {
    if (m_system == nullptr) {
        return;
    }
    Camera* camera = GetComponent<Camera>();
    if (camera == nullptr) {
        if (!m_reportedNoCamera) {
            Log::Error("CameraBrain: '" + Name() + "' has no Camera on its object");
            m_reportedNoCamera = true;
        }
        return;
    }
    VirtualCameraBase* previous = m_blender.Live();
    VirtualCameraBase* next = m_system->HighestPriority();
    if (next != previous) {
        // Custom blends need both names, so a change from or to no camera takes the default blend.
        const CameraBlendDefinition& blend =
            previous != nullptr && next != nullptr
                ? FindCameraBlend(m_customBlends, previous->Name(), next->Name(), m_defaultBlend)
                : m_defaultBlend;
        // The switch comes before the notifications, so that handlers which ask this brain for its
        // active camera get the new one.
        m_blender.SetLive(next, blend);
        if (next != nullptr) {
            next->OnWentLive(previous);
            CameraActivated.Invoke(*next, previous);
        }
    }
    if (m_blender.Live() == nullptr) {
        return;
    }
    const glm::vec2 pixels = camera->PixelSize();
    CameraUpdateContext context;
    // A view without area would divide by zero, so the context then keeps its own aspect; 1920 x
    // 1080 gives about 1.78.
    if (pixels.x > 0.0f && pixels.y > 0.0f) {
        context.aspect = pixels.x / pixels.y;
    }
    const CameraPose& pose = m_blender.Update(deltaTime, context);
    GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
    camera->SetFieldOfView(pose.fieldOfView);
    camera->Settings().nearClip = pose.nearClip;
    camera->Settings().farClip = pose.farClip;
}

void CameraBrain::OnEnable() {
    if (Engine* engine = Engine::Current()) {
        m_system = &engine->System<VirtualCameraSystem>();
        m_system->AddBrain(*this);
    }
}

void CameraBrain::OnDisable() {
    if (m_system != nullptr) {
        m_system->RemoveBrain(*this);
        m_system = nullptr;
    }
}

} // namespace engine

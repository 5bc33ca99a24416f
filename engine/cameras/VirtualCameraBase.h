#pragma once

#include <string>
#include <vector>

#include "engine/cameras/CameraPose.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {

class GameObject;
class VirtualCameraSystem;

/// What a virtual camera is told when it updates.
struct CameraUpdateContext {
    /// Width over height of the real camera's view.
    float aspect = 540.0f / 960.0f;
    glm::vec3 worldUp{0.0f, 1.0f, 0.0f};
};

/// A method called by name (the message table) on an object's components when a camera goes live, so
/// scene files can wire the notice to game components.
struct CameraLiveMessage {
    Handle<GameObject> target;
    std::string method;
};

/// A camera that does not draw: it works out a pose, and a brain on a real camera shows the pose of the
/// live one. Among enabled cameras that are not a state-driven camera's children, the brain makes the one
/// of highest priority live (on a tie the one enabled or given its priority last).
class VirtualCameraBase : public Behaviour {
public:
    int Priority() const { return m_priority; }
    /// Changing the priority also counts as the latest activation among equals.
    void SetPriority(int priority);

    /// The pose of the last update.
    const CameraPose& Pose() const { return m_pose; }
    /// True while a brain shows this camera (alone or as the target of a blend), or, for a child, while
    /// its state-driven camera is live and shows it.
    bool IsLive() const;

    /// Raised when the camera goes live, with the camera live before it (null when none was).
    Event<VirtualCameraBase*> WentLive;

    /// Moves the pose on by the seconds. The first update after going live ignores damping.
    virtual void UpdateCamera(float deltaTime, const CameraUpdateContext& context) = 0;
    /// Called by the brain (or the state-driven parent) when the camera goes live: the next update snaps,
    /// WentLive is raised and the live messages are sent.
    virtual void OnWentLive(VirtualCameraBase* previous);
    /// Whether the child is the camera this one shows now (cameras without children: whether it is this).
    virtual bool ShowsCamera(const VirtualCameraBase& camera) const { return &camera == this; }

    /// Ordering of equal priorities: larger is more recent.
    std::uint64_t ActivationSerial() const { return m_activationSerial; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// True on the first update after going live (and before the first update at all).
    bool Snapping() const { return m_snap; }
    void SetPose(const CameraPose& pose) {
        m_pose = pose;
        m_snap = false;
    }

    std::vector<CameraLiveMessage> m_liveMessages;
    int m_priority = 10;

private:
    friend struct VirtualCameraFields;

    CameraPose m_pose;
    bool m_snap = true;
    std::uint64_t m_activationSerial = 0;
    VirtualCameraSystem* m_system = nullptr;
};

} // namespace engine

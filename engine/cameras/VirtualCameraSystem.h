#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/FrameSystem.h"

namespace engine {

class CameraBrain;
class VirtualCameraBase;

/// Keeps the enabled virtual cameras and brains, and updates every brain at the end of each frame, after
/// all game code and animators have moved their targets and before the frame is drawn.
class VirtualCameraSystem : public FrameSystem {
public:
    /// The camera a brain makes live: the enabled one of highest priority that is not a state-driven
    /// camera's child, on a tie the latest activated; null when there is none.
    VirtualCameraBase* HighestPriority() const;
    /// Whether any brain shows the camera now.
    bool IsLive(const VirtualCameraBase& camera) const;

    const std::vector<VirtualCameraBase*>& Cameras() const { return m_cameras; }
    const std::vector<CameraBrain*>& Brains() const { return m_brains; }

    void EndOfFrame(const Time& time) override;

private:
    friend class VirtualCameraBase;
    friend class CameraBrain;

    std::uint64_t NextSerial() { return ++m_serial; }
    void AddCamera(VirtualCameraBase& camera);
    void RemoveCamera(const VirtualCameraBase& camera);
    void AddBrain(CameraBrain& brain);
    void RemoveBrain(const CameraBrain& brain);

    std::vector<VirtualCameraBase*> m_cameras;
    std::vector<CameraBrain*> m_brains;
    std::uint64_t m_serial = 0;
};

} // namespace engine

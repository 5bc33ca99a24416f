#pragma once

namespace game {

class PersonMesh;

/// What the IK controller and the pose handles read of the person that owns a body: the player and
/// the enemies implement it.
class IPlayerInfo {
public:
    virtual ~IPlayerInfo() = default;
    /// The person's body.
    virtual game::PersonMesh* PersonMesh() const = 0;
    /// True while a jump is in the air.
    virtual bool IsLanding() const = 0;
    /// True when the body should play its idle actions once its pose is set.
    virtual bool NeedStartPose() const = 0;
    virtual void SetNeedStartPose(bool needStartPose) = 0;
};

} // namespace game

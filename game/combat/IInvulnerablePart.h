#pragma once

namespace game {

/// A body part whose hit colliders can be made invulnerable: a hand item that strikes it while it is
/// breaks, unless the item passes through invulnerability.
class IInvulnerablePart {
public:
    virtual ~IInvulnerablePart() = default;
    virtual bool IsInvulnerable() const = 0;
};

} // namespace game

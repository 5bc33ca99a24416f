#pragma once

#include "game/combat/BaseHandItem.h"

namespace game {

/// A shield: the other side's weapons that touch it break unless they survive shields, and it breaks
/// itself unless the weapon leaves shields whole (an ownerless shield only breaks under an armed ad weapon).
class ShieldController : public BaseHandItem {
protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

} // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class Enemy;

/// Marks a collider part of a fighter that may pick up level items: the enemy it belongs to, or none for
/// the player (only the player collects coins).
class InteractionWithBonusItem : public engine::Behaviour {
public:
    Enemy* GetEnemy() const { return m_enemy.Get(); }

protected:
    void Awake() override;

private:
    engine::Handle<game::Enemy> m_enemy;
};

} // namespace game

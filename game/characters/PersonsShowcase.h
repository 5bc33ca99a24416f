#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"

namespace game {

class PersonBase;

/// A demo of the persons on a placeholder level: they stand idle, the runners run to their end points,
/// then the losers burst into voxels that scatter and settle while the winner dances.
class PersonsShowcase : public engine::Behaviour {
public:
    std::vector<engine::Handle<PersonBase>> m_persons;
    /// Where each person runs to, in the order of m_persons (none: it stays).
    std::vector<engine::Handle<engine::Transform>> m_endPoints;
    std::vector<engine::Handle<PersonBase>> m_losers;
    engine::Handle<PersonBase> m_winner;
    float m_idleSeconds = 2.0f;
    /// How hard the losers' voxels are thrown apart from their chest.
    float m_burstForce = 3.0f;

protected:
    void Start() override;

private:
    engine::Routine Show();
};

} // namespace game

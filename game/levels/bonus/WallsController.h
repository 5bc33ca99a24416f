#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace game {

class Wall;

/// The walls of a bonus track in track order, one of them current at a time.
class WallsController : public engine::Behaviour {
public:
    /// Every wall set up with its index and the shared particle; the first becomes current.
    void Init();
    /// The next wall becomes current; false (and none current) after the last.
    bool TryIncreaseWall();
    void DeInit();

    Wall* CurrentWall() const { return m_currentWall.Get(); }
    int WallIndex() const { return m_wallIndex; }

    engine::Handle<engine::ParticleSystem> m_correctParticle;
    std::vector<engine::Handle<Wall>> m_walls;

private:
    void SetCurrentWall();

    engine::Handle<Wall> m_currentWall;
    int m_wallIndex = 0;
};

} // namespace game

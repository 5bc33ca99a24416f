/*
 * Moves the player through the walls by index. Init prepares the walls and selects the first; each
 * TryIncreaseWall deselects the current wall before selecting the next, so the controller keeps at
 * most one following the player's choices. DeInit deselects the current wall, then shuts the walls
 * down.
 */
#include "game/levels/bonus/WallsController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/FieldRegistration.h"
#include "game/levels/bonus/Wall.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<WallsController>("WallsController").Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<WallsController>("WallsController")
                         .Field("m_correctParticle", &WallsController::m_correctParticle)
                         .Field("m_walls", &WallsController::m_walls);

} // namespace

void WallsController::Init() {
    m_wallIndex = 0;
    // A wall's index is its place in m_walls, so an empty handle is skipped without shifting the
    // indices after it.
    for (std::size_t i = 0; i < m_walls.size(); ++i) {
        if (Wall* wall = m_walls[i].Get()) {
            wall->Init(static_cast<int>(i), m_correctParticle.Get());
        }
    }
    SetCurrentWall();
}

void WallsController::SetCurrentWall() {
    m_currentWall = m_wallIndex < static_cast<int>(m_walls.size())
                        ? m_walls[static_cast<std::size_t>(m_wallIndex)]
                        : engine::Handle<Wall>();
    if (Wall* wall = m_currentWall.Get()) {
        wall->SetWallSelected(true);
    }
}

// With three walls, the first three calls after Init return true, true and false, and m_wallIndex
// ends at 3, one past the last wall.
bool WallsController::TryIncreaseWall() {
    if (Wall* wall = m_currentWall.Get()) {
        wall->SetWallSelected(false);
    }
    m_currentWall.Reset();
    ++m_wallIndex;
    if (m_wallIndex >= static_cast<int>(m_walls.size())) {
        return false;
    }
    SetCurrentWall();
    return true;
}

void WallsController::DeInit() {
    if (Wall* wall = m_currentWall.Get()) {
        wall->SetWallSelected(false);
    }
    m_currentWall.Reset();
    for (const auto& handle : m_walls) {
        if (Wall* wall = handle.Get()) {
            wall->DeInit();
        }
    }
}

} // namespace game

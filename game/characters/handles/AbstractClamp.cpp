/*
 * Starts the clamp centre and the player centre at the same point; derived classes supply the
 * clamping and the turning.
 */
#include "game/characters/handles/AbstractClamp.h"

#include "engine/core/TypeRegistry.h"

namespace game {

namespace {
const auto kType = engine::TypeRegistration<AbstractClamp>("AbstractClamp").Base<engine::Behaviour>();
}

void AbstractClamp::Setup(const glm::vec3& playerCenter, EMovePlane movePlane) {
    m_startClampPosition = playerCenter;
    m_playerCenter = playerCenter;
    m_movePlane = movePlane;
}

} // namespace game

/*
 * Registers the light holder's type and its one handle field by name with the engine; the inline
 * getter then reads whatever light that handle points to.
 */
#include "game/cameras/DirectionLightManager.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/scene/FieldRegistration.h"

namespace game {
namespace {

const auto kType =
    engine::TypeRegistration<DirectionLightManager>("DirectionLightManager").Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<DirectionLightManager>("DirectionLightManager")
                         .Field("m_light", &DirectionLightManager::m_light);

} // namespace
} // namespace game

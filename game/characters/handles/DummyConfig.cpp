/*
 * Registers the handle tuning asset and fills its two values from JSON; DummyController uses them
 * to time a handle's return and to skip short ones.
 */
#include "game/characters/handles/DummyConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"

namespace game {

namespace {
const auto kType = engine::TypeRegistration<DummyConfig>("DummyConfig").Base<engine::ConfigAsset>();
}

void DummyConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "m_returnDuration", m_returnDuration);
    context.ReadField(fields, "m_changeMagnitudeToMove", m_changeMagnitudeToMove);
}

} // namespace game

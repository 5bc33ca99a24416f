/*
 * Registers the geo settings asset and fills it from its serialized fields.
 */
#include "framework/geo/IpApiConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<IpApiConfig>("IpApiConfig").Base<engine::ConfigAsset>();
}

// The quoted names are keys in the asset data, so renaming a member must not change them.
void IpApiConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "m_url", m_url);
    context.ReadField(fields, "m_requestTimeout", m_requestTimeout);
    context.ReadField(fields, "m_requestTryCount", m_requestTryCount);
}

} // namespace framework

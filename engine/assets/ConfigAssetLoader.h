#pragma once

#include "engine/assets/AssetLoader.h"

#include <string>
#include <string_view>

namespace engine {

/// Loads configuration assets: {"type": "RegisteredName", "fields": {...}}. The type is created through
/// the type registry and fills itself in ConfigAsset::Read.
class ConfigAssetLoader : public AssetLoader {
public:
    AssetObject Load(AssetReadContext& context) override;

    /// The registered, creatable config asset type of that name; null and the reason otherwise.
    static const TypeInfo* FindConfigType(std::string_view name, std::string& error);
};

} // namespace engine

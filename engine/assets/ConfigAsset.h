#pragma once

#include "engine/assets/Asset.h"

#include <nlohmann/json.hpp>

namespace engine {

class AssetReadContext;

/// A configuration asset: a registered class created by its type name from a JSON file
/// ({"type": "Name", "fields": {...}}) and filled by its own Read.
class ConfigAsset : public Asset {
public:
    /// Reads the asset's fields; references to other assets go through the context.
    /// Bad fields are reported through the context and keep their defaults.
    virtual void Read(const nlohmann::json& fields, AssetReadContext& context);
};

} // namespace engine

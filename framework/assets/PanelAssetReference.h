#pragma once

#include "engine/assets/AssetReference.h"

#include <optional>
#include <string>

namespace framework {

/// A reference to a panel template by its asset id; the id is the panel id the panel manager uses.
class PanelAssetReference : public engine::AssetReference {
public:
    using engine::AssetReference::AssetReference;

    /// The key as the panel id, or none when the key is not valid.
    std::optional<std::string> PanelId() const {
        return RuntimeKeyIsValid() ? std::optional<std::string>(RuntimeKey()) : std::nullopt;
    }
};

} // namespace framework

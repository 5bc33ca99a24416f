#pragma once

#include "engine/assets/ConfigAsset.h"

#include <string>
#include <vector>

namespace framework {

/// The ad-network identifiers an iPhone build declares; nothing reads it at run time.
class SkAdNetworkIdentifiers : public engine::ConfigAsset {
public:
    const std::vector<std::string>& Identifiers() const { return m_skAdNetworkIdentifiers; }
    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

private:
    std::vector<std::string> m_skAdNetworkIdentifiers;
};

} // namespace framework

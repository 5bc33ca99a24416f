#pragma once

#include "engine/assets/ConfigAsset.h"

#include <string>

namespace framework {

/// Settings of the geo lookup: the endpoint (HTTPS only), the time limit of one attempt in whole
/// seconds and how many retries follow a failed first attempt.
class IpApiConfig : public engine::ConfigAsset {
public:
    std::string m_url;
    int m_requestTimeout = 3;
    int m_requestTryCount = 3;

    const std::string& URL() const { return m_url; }
    int RequestTimeout() const { return m_requestTimeout; }
    int RequestTryCount() const { return m_requestTryCount; }

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;
};

} // namespace framework

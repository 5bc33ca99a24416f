#pragma once

#include "framework/ads/BannerPosition.h"
#include "framework/remote/RemoteConfig.h"

namespace framework {

/// Timeouts and reload limits of an ad network, the first three tunable remotely ("Common Settings").
class AbstractAdConfig : public RemoteConfig {
public:
    float InterstitialTimeout() const { return m_interstitialTimeout; }
    float AdsInterLoadTimeout() const { return m_adsInterLoadTimeout; }
    float AdsBannerLoadTimeout() const { return m_adsBannerLoadTimeout; }
    int InterstitialReloadTimeoutSec() const { return m_interstitialReloadTimeoutSec; }
    int IntersitialReloadMaxAttempts() const { return m_interstitialReloadMaxAttempts; }
    bool EnableBannerOnStart() const { return m_enableBannerOnStart; }
    framework::BannerPosition BannerPosition() const { return m_bannerPosition; }

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;
    std::vector<RemoteFieldSlot> RemoteFields() override;

protected:
    AbstractAdConfig() = default;

    float m_interstitialTimeout = 30.0f;
    float m_adsInterLoadTimeout = 10.0f;
    float m_adsBannerLoadTimeout = 10.0f;
    int m_interstitialReloadTimeoutSec = 5;
    int m_interstitialReloadMaxAttempts = 100;
    bool m_enableBannerOnStart = false;
    framework::BannerPosition m_bannerPosition = framework::BannerPosition::Bottom;
};

} // namespace framework

#include "framework/ads/AbstractAdConfig.h"

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "framework/remote/RemoteField.h"

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<AbstractAdConfig>("AbstractAdConfig")
                              .FullName("Quarn.Core.Ads.AbstractAdConfig")
                              .Base<RemoteConfig>();
} // namespace

void AbstractAdConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    context.ReadField(fields, "m_interstitialTimeout", m_interstitialTimeout);
    context.ReadField(fields, "m_adsInterLoadTimeout", m_adsInterLoadTimeout);
    context.ReadField(fields, "m_adsBannerLoadTimeout", m_adsBannerLoadTimeout);
    context.ReadField(fields, "m_interstitialReloadTimeoutSec", m_interstitialReloadTimeoutSec);
    context.ReadField(fields, "m_interstitialReloadMaxAttempts", m_interstitialReloadMaxAttempts);
    context.ReadField(fields, "m_enableBannerOnStart", m_enableBannerOnStart);
    int position = static_cast<int>(m_bannerPosition);
    if (context.ReadField(fields, "m_bannerPosition", position)) {
        if (position == static_cast<int>(framework::BannerPosition::Top) ||
            position == static_cast<int>(framework::BannerPosition::Bottom)) {
            m_bannerPosition = static_cast<framework::BannerPosition>(position);
        } else {
            context.FieldError("m_bannerPosition", "must be 1 (Top) or 2 (Bottom)");
        }
    }
}

std::vector<RemoteFieldSlot> AbstractAdConfig::RemoteFields() {
    return {
        Slot(std::make_shared<RemoteFloatField>("interstitial_timeout"), m_interstitialTimeout),
        Slot(std::make_shared<RemoteFloatField>("ads_inter_load_timeout"), m_adsInterLoadTimeout),
        Slot(std::make_shared<RemoteFloatField>("ads_banner_load_timeout"), m_adsBannerLoadTimeout),
    };
}

} // namespace framework

#pragma once

#include "engine/core/Handle.h"
#include "engine/di/Dependencies.h"
#include "framework/ads/INotificationPopup.h"

#include <memory>

namespace ui {

class CoreUIConfig;
class UIManager;

/// Shows framework messages (an ad that failed, say) in the notification popup with the configured life time.
class NotificationPopup : public framework::INotificationPopup {
public:
    using ConstructorDeps = engine::Deps<engine::Dep<UIManager>, engine::OptionalDep<CoreUIConfig>>;

    NotificationPopup(std::shared_ptr<UIManager> uiManager, std::shared_ptr<CoreUIConfig> coreUIConfig);

    void ShowNotification(const std::string& panelId, const std::string& message) override;

private:
    engine::Handle<UIManager> m_uiManager;
    std::shared_ptr<CoreUIConfig> m_coreUIConfig;
};

} // namespace ui

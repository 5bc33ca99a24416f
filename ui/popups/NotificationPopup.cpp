/*
 * Wraps a message and a life time in popup data and asks the manager to show the given panel with
 * it.
 */
#include "ui/popups/NotificationPopup.h"

#include "engine/log/Log.h"
#include "ui/manager/CoreUIConfig.h"
#include "ui/manager/UIManager.h"
#include "ui/popups/PopupPanelData.h"

namespace ui {

NotificationPopup::NotificationPopup(std::shared_ptr<UIManager> uiManager,
                                     std::shared_ptr<CoreUIConfig> coreUIConfig)
    : m_uiManager(uiManager.get()), m_coreUIConfig(std::move(coreUIConfig)) {}

void NotificationPopup::ShowNotification(const std::string& panelId, const std::string& message) {
    UIManager* manager = m_uiManager.Get();
    if (manager == nullptr) {
        engine::Log::Warning("NotificationPopup: no UIManager to show '" + message + "'");
        return;
    }
    // The config is optional; without it the popup lives 2 seconds.
    const float lifeTime = m_coreUIConfig ? m_coreUIConfig->NotificationLifeTimeSeconds : 2.0f;
    manager->ShowPanel(panelId, std::make_shared<NotificationPopupPanelData>(message, lifeTime));
}

} // namespace ui

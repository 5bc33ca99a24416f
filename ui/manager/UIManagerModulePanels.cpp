/*
 * Forwards the module system's panel requests to UIManager and translates the results into
 * PanelRequest values. Each call first resolves the manager handle, so a request made after the
 * manager is gone is logged and answered with an empty result or a false callback.
 */
#include "ui/manager/UIManagerModulePanels.h"

#include "engine/log/Log.h"
#include "ui/manager/UIManager.h"

namespace ui {

UIManager* UIManagerModulePanels::Manager(const char* request, const std::string& panelId) const {
    UIManager* manager = m_manager.Get();
    if (manager == nullptr) {
        engine::Log::Error(std::string("UIManagerModulePanels: ") + request + " '" + panelId +
                           "': the panel manager is gone");
    }
    return manager;
}

void UIManagerModulePanels::LoadPanel(const std::string& panelId, std::function<void(bool loaded)> callback) {
    if (UIManager* manager = Manager("LoadPanel", panelId)) {
        manager->LoadPanel(panelId, std::move(callback));
    } else if (callback) {
        callback(false);
    }
}

framework::PanelRequest UIManagerModulePanels::ShowPanel(const std::string& panelId,
                                                         std::shared_ptr<framework::UIPanelData> data,
                                                         std::shared_ptr<engine::DiContainer> container,
                                                         std::function<void()> callback, bool instant) {
    UIManager* manager = Manager("ShowPanel", panelId);
    if (manager == nullptr) {
        return {};
    }
    std::shared_ptr<PanelCommand> command =
        manager->ShowPanel(panelId, std::move(data), std::move(container), std::move(callback), instant);
    // The cast gives null when no command came back or when the panel was already shown and got an
    // update. In those cases, and once the panel has loaded, the plain command is returned.
    auto show = std::dynamic_pointer_cast<ShowPanelCommand>(command);
    if (show == nullptr || show->PanelLoaded()) {
        return {command, {}};
    }
    framework::PanelRequest request;
    request.whenPanelLoaded = [show](std::function<void()> onPanelLoaded) {
        // The id is known only after Add returns, yet the handler needs it to remove itself, so
        // both share it through this pointer. The handler holds the show weakly, because it is
        // stored in that show's own event.
        auto handler = std::make_shared<engine::EventHandlerId>(0);
        *handler = show->PanelLoadedEvent.Add([show = std::weak_ptr<ShowPanelCommand>(show), handler,
                                               onPanelLoaded = std::move(onPanelLoaded)] {
            if (auto live = show.lock()) {
                live->PanelLoadedEvent.Remove(*handler);
            }
            if (onPanelLoaded) {
                onPanelLoaded();
            }
        });
    };
    return request;
}

// The request is empty even when a hide starts; completion is reported through the callback.
framework::PanelRequest UIManagerModulePanels::HidePanel(const std::string& panelId,
                                                         std::function<void()> callback, bool instant) {
    if (UIManager* manager = Manager("HidePanel", panelId)) {
        manager->HidePanel(panelId, std::move(callback), instant);
    }
    return {};
}

} // namespace ui

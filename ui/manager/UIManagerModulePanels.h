#pragma once

#include "engine/core/Handle.h"
#include "framework/modules/IModulePanels.h"

namespace ui {

class UIManager;

/// The panel manager as the module system asks for it: the same requests, with a show whose template is
/// still loading reported as such, so a hide chained behind it can wait for the load alone.
class UIManagerModulePanels : public framework::IModulePanels {
public:
    explicit UIManagerModulePanels(engine::Handle<UIManager> manager) : m_manager(manager) {}

    void LoadPanel(const std::string& panelId, std::function<void(bool loaded)> callback) override;
    framework::PanelRequest ShowPanel(const std::string& panelId,
                                      std::shared_ptr<framework::UIPanelData> data,
                                      std::shared_ptr<engine::DiContainer> container,
                                      std::function<void()> callback, bool instant) override;
    framework::PanelRequest HidePanel(const std::string& panelId, std::function<void()> callback,
                                      bool instant) override;

private:
    /// The manager, or null after logging when its object is gone (a request during shutdown).
    UIManager* Manager(const char* request, const std::string& panelId) const;

    engine::Handle<UIManager> m_manager;
};

} // namespace ui

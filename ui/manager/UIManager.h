#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "ui/commands/ChangePanelCommand.h"
#include "ui/commands/HidePanelCommand.h"
#include "ui/commands/LoadPanelCommand.h"
#include "ui/commands/ShowPanelCommand.h"
#include "ui/commands/UnloadPanelCommand.h"
#include "ui/commands/UpdatePanelCommand.h"
#include "ui/manager/AssetPathProvider.h"
#include "ui/panels/UIPanel.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class ObjectTemplate;
class SignalBus;
class Transform;
} // namespace engine

namespace ui {

class PanelLayer;

/// The one service that loads, shows, hides, changes, updates and unloads panels by the asset id of their
/// template. Every request becomes a panel command that starts on the next frame; the manager keeps the
/// registry of shown panels, one layer per sorting order and the commands in progress.
class UIManager : public engine::Behaviour, public engine::IInjectable {
public:
    using Action = std::function<void()>;

    /// Raised with the panel id after a show succeeded.
    engine::Event<const std::string&> EventPanelShow;
    /// Raised with the id of the panel a change replaced.
    engine::Event<const std::string&> EventPanelChange;
    /// Raised with the panel id after a hide succeeded (the panel is already destroyed).
    engine::Event<const std::string&> EventPanelHide;

    void InjectDependencies(engine::DiContainer& container) override;

    std::shared_ptr<PanelCommand> ShowPanel(const std::string& panelGuid,
                                            std::shared_ptr<UIPanelData> data = {},
                                            std::shared_ptr<engine::DiContainer> injectContainer = {},
                                            Action showAction = {}, bool showInstance = false);
    void HidePanel(const std::string& panelGuid, Action hideAction = {}, bool hideInstance = false);
    void UpdatePanel(const std::string& panelGuid, std::shared_ptr<UIPanelData> data);
    void ChangePanel(const std::string& hidingPanelGuid, const std::string& showingPanelGuid,
                     std::shared_ptr<UIPanelData> data,
                     std::shared_ptr<engine::DiContainer> injectContainer = {}, Action changeAction = {},
                     bool changeInstance = false);
    void LoadPanel(const std::string& panelGuid, std::function<void(bool)> onLoadAction);
    /// Unloads a registered panel without its hide animation; an unknown id is logged.
    void UnloadPanel(const std::string& panelGuid);

    /// Registered and in state Show.
    bool IsShow(const std::string& panelGuid) const;
    /// Ids of the registered panels in state Show, in registration order.
    std::vector<std::string> ShownPanelIds() const;
    UIPanel* TryGetPanel(const std::string& panelGuid) const;
    template <typename T>
    T* TryGetPanel(const std::string& panelGuid) const {
        return dynamic_cast<T*>(TryGetPanel(panelGuid));
    }
    /// The first registered panel, in registration order, that is a T.
    template <typename T>
    T* TryGetPanel() const {
        for (const auto& [id, panel] : m_panels) {
            if (T* typed = dynamic_cast<T*>(panel.Get())) {
                return typed;
            }
        }
        return nullptr;
    }

    /// The constant name of the id in the first registry that holds it; none (logged) when none does.
    std::optional<std::string> GetPanelNameById(const std::string& panelId) const;
    /// Appends a registry searched by GetPanelNameById (the framework's and the game's are there already).
    void AddPathProvider(const AssetPathProvider& provider) { m_pathProviderTypes.push_back(provider); }

    PanelLayer* GetOrCreateLayer(int order);
    PanelLayer* FindLayer(int order) const;
    /// Destroys the layer when it holds no panel.
    void TryDestroyLayer(PanelLayer& layer);

    engine::Camera* UiCamera() const { return m_uiCamera.Get(); }
    void RegisterCommand(const std::shared_ptr<PanelCommand>& command);
    const std::vector<std::shared_ptr<PanelCommand>>& CommandsInProgress() const {
        return m_commandsInProgress;
    }
    /// Layers are made from this template; without one a full-screen canvas layer is built.
    void SetPanelLayerTemplate(std::shared_ptr<const engine::ObjectTemplate> layerTemplate) {
        m_panelLayerTemplate = std::move(layerTemplate);
    }

    engine::Handle<engine::Camera> m_uiCamera;
    std::vector<std::string> m_startPanels;
    engine::Handle<engine::Transform> m_layersRoot;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <typename T>
    std::shared_ptr<T> FindCommand(const std::string& panelId) const;
    UIPanel* Registered(const std::string& panelId) const;
    void Register(const std::string& panelId, UIPanel* panel);
    /// Removes the entry; with an expected panel only when the entry still holds that panel.
    void Unregister(const std::string& panelId, const UIPanel* expected = nullptr);
    PanelLayer* CreateLayer();
    engine::Handle<UIManager> Self() { return engine::Handle<UIManager>(this); }

    std::shared_ptr<const engine::ObjectTemplate> m_panelLayerTemplate;
    std::map<int, engine::Handle<PanelLayer>> m_layers;
    /// Registration order matters to TryGetPanel<T>().
    std::vector<std::pair<std::string, engine::Handle<UIPanel>>> m_panels;
    std::vector<std::shared_ptr<PanelCommand>> m_commandsInProgress;
    std::vector<AssetPathProvider> m_pathProviderTypes;
    std::weak_ptr<engine::DiContainer> m_container;
    std::shared_ptr<LoadPanelCommand::Factory> m_loadPanelCommandFactory;
    std::shared_ptr<ShowPanelCommand::Factory> m_showPanelCommandFactory;
    std::shared_ptr<HidePanelCommand::Factory> m_hidePanelCommandFactory;
    std::shared_ptr<UnloadPanelCommand::Factory> m_unloadPanelCommandFactory;
    std::shared_ptr<ChangePanelCommand::Factory> m_changePanelCommandFactory;
    std::shared_ptr<UpdatePanelCommand::Factory> m_updatePanelCommandFactory;
    std::shared_ptr<engine::SignalBus> m_signalBus;
};

} // namespace ui

#pragma once

#include "engine/assets/AssetOperationHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Dependencies.h"
#include "engine/di/PlaceholderFactory.h"
#include "ui/commands/PanelCommand.h"
#include "ui/panels/UIPanelData.h"

namespace engine {
class AssetDatabase;
class Camera;
class DiContainer;
class ObjectTemplate;
} // namespace engine

namespace ui {

class PanelLayer;
class UIManager;

/// Loads a panel template, instantiates it into the layer of its sorting order through a container,
/// initialises and shows it, and completes once the panel is shown.
class ShowPanelCommand : public PanelCommand {
public:
    using ConstructorDeps = engine::Deps<engine::Dep<engine::AssetDatabase>, engine::Dep<UIManager>>;
    class Factory
        : public engine::PlaceholderFactory<ShowPanelCommand, std::string, engine::Handle<engine::Camera>,
                                            std::shared_ptr<UIPanelData>,
                                            std::shared_ptr<engine::DiContainer>, bool> {};

    ShowPanelCommand(std::string panelId, engine::Handle<engine::Camera> uiCamera,
                     std::shared_ptr<UIPanelData> data, std::shared_ptr<engine::DiContainer> injectContainer,
                     bool isInstanceAnim, std::shared_ptr<engine::AssetDatabase> assetsProvider,
                     std::shared_ptr<UIManager> uiManager);

    /// A further show of the same panel joins this one: its data (when given) becomes the panel's, its
    /// container and instant flag count while the panel is not made yet.
    void Merge(std::shared_ptr<UIPanelData> data, std::shared_ptr<engine::DiContainer> injectContainer,
               bool isInstanceAnim);

    /// Raised once the template has loaded, before it is instantiated.
    engine::Event<> PanelLoadedEvent;
    bool PanelLoaded() const { return m_panelLoaded; }

protected:
    void Start() override;

private:
    void OnTemplateLoaded(const engine::AssetOperationHandle& handle);
    void Instantiate(const engine::ObjectTemplate& panelTemplate);
    /// Per-frame check: a cancelled show takes its instance away again; a shown panel completes.
    bool CheckShown();
    void DestroyInstance();
    /// " (address from file)" of the panel's catalog entry, for messages; empty when none.
    std::string TemplateSource() const;

    std::shared_ptr<engine::AssetDatabase> m_assetsProvider;
    engine::Handle<UIManager> m_uiManager;
    engine::Handle<engine::Camera> m_uiCamera;
    std::shared_ptr<UIPanelData> m_data;
    std::shared_ptr<engine::DiContainer> m_container;
    bool m_isInstanceAnim;
    bool m_panelLoaded = false;
    engine::AssetOperationHandle m_load;
    engine::Handle<PanelLayer> m_panelLayer;
};

} // namespace ui

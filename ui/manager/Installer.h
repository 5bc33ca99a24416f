#pragma once

#include "engine/di/Installer.h"

#include <memory>

namespace engine {
class DiContainer;
class ObjectTemplate;
} // namespace engine

namespace ui {

class CoreUIConfig;
class UIManager;

/// Wires the UI framework: its config, the panel manager (also as the module system's IModulePanels), the
/// loading-overlay gate (also as the module system's ILoadingAwaiter), the player profile as the coin
/// counter and level caption read it, the six panel command factories and the four panel signals.
class Installer : public engine::ComponentInstaller {
public:
    /// Without a manager template a bare manager object is made; without a config the defaults are used.
    Installer(std::shared_ptr<const engine::ObjectTemplate> uiManagerTemplate,
              std::shared_ptr<CoreUIConfig> coreUIConfig);

    void InstallBindings(engine::DiContainer& container) override;
    /// The six command factories alone (tests and other installers reuse them).
    static void BindCommandFactories(engine::DiContainer& container);
    static void DeclareSignals(engine::DiContainer& container);
    /// Binds a manager component that lives on a scene object, and the module system's view of it; the
    /// container queues it for injection.
    static void BindManager(engine::DiContainer& container, UIManager& manager);

private:
    std::shared_ptr<const engine::ObjectTemplate> _uiManagerTemplate;
    std::shared_ptr<CoreUIConfig> m_coreUIConfig;
};

} // namespace ui

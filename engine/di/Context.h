#pragma once

#include "engine/di/Installer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class DiContainer;
class ObjectTemplate;

/// Runs one template installer: makes an instance of the template, whose root carries component
/// installers, and runs those installers into the container. Supplied by the scene layer.
using TemplateInstallerRunner =
    std::function<void(const std::shared_ptr<const ObjectTemplate>& installerTemplate, DiContainer&)>;

/// A container with its installers (application-wide, one per scene, one per template instance).
/// Install runs, in order: plain installers, asset installers, component installers, template
/// installers, extra bindings; then injects the queued objects, makes non-lazy bindings and
/// initialises the kernel. Lists run in the order they hold; whoever fills them sorts them.
class Context {
public:
    /// A context whose container is a child of the parent's (a root container without a parent).
    explicit Context(std::string name, const std::shared_ptr<DiContainer>& parent = nullptr);
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    DiContainer& Container() const { return *m_container; }
    const std::shared_ptr<DiContainer>& ContainerPtr() const { return m_container; }

    std::vector<std::shared_ptr<Installer>>& Installers() { return m_installers; }
    std::vector<std::shared_ptr<AssetInstaller>>& AssetInstallers() { return m_assetInstallers; }
    std::vector<std::shared_ptr<ComponentInstaller>>& ComponentInstallers() { return m_componentInstallers; }
    /// Templates whose roots carry component installers.
    std::vector<std::shared_ptr<const ObjectTemplate>>& TemplateInstallers() { return m_templateInstallers; }

    void SetTemplateInstallerRunner(TemplateInstallerRunner runner) {
        m_templateInstallerRunner = std::move(runner);
    }
    /// Bindings applied after the installers, before injection (the scene loader's extra bindings).
    void AddExtraBindings(std::function<void(DiContainer&)> bindings) {
        m_extraBindings.push_back(std::move(bindings));
    }

    /// Installs once; a second call logs a warning.
    void Install();
    bool IsInstalled() const { return m_installed; }
    /// Disposes the container (children first, then disposables in execution order).
    void Dispose();

protected:
    /// Runs before any installer; the application-wide context runs its pre-install handlers here.
    virtual void OnPreInstall() {}

private:
    std::shared_ptr<DiContainer> m_container;
    std::vector<std::shared_ptr<Installer>> m_installers;
    std::vector<std::shared_ptr<AssetInstaller>> m_assetInstallers;
    std::vector<std::shared_ptr<ComponentInstaller>> m_componentInstallers;
    std::vector<std::shared_ptr<const ObjectTemplate>> m_templateInstallers;
    std::vector<std::function<void(DiContainer&)>> m_extraBindings;
    TemplateInstallerRunner m_templateInstallerRunner;
    bool m_installed = false;
};

} // namespace engine

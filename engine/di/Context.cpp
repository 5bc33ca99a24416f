/*
 * Takes one container through its life: the constructor creates it as a child or a root, Install
 * fills it from the installer lists and finishes it, and the destructor disposes it. Later lists
 * can rely on bindings made by earlier ones, and the extra bindings see them all. A missing
 * installer or runner costs only that entry, not the rest of the install.
 */
#include "engine/di/Context.h"

#include "engine/di/DiContainer.h"

namespace engine {
namespace {

template <typename T>
void RunAll(const std::vector<std::shared_ptr<T>>& installers, DiContainer& container, const char* kind) {
    for (const auto& installer : installers) {
        if (!installer) {
            Log::Error("Context '" + container.Name() + "': a null " + kind + " installer is skipped");
            continue;
        }
        installer->InstallBindings(container);
    }
}

} // namespace

Context::Context(std::string name, const std::shared_ptr<DiContainer>& parent)
    : m_container(parent ? parent->CreateSubContainer(std::move(name))
                         : DiContainer::Create(std::move(name))) {}

Context::~Context() {
    // The container is shared and may outlive the context, so its services are released here.
    // After an explicit Dispose this does nothing.
    Dispose();
}

void Context::Install() {
    if (m_installed) {
        Log::Warning("Context '" + m_container->Name() + "': already installed");
        return;
    }
    // Set before the installers run, so one that calls Install again gets the warning instead of a
    // nested second run.
    m_installed = true;
    OnPreInstall();
    DiContainer& container = *m_container;
    RunAll(m_installers, container, "plain");
    RunAll(m_assetInstallers, container, "asset");
    RunAll(m_componentInstallers, container, "component");
    for (const auto& installerTemplate : m_templateInstallers) {
        if (!installerTemplate) {
            Log::Error("Context '" + container.Name() + "': a null template installer is skipped");
            continue;
        }
        if (!m_templateInstallerRunner) {
            Log::Error("Context '" + container.Name() +
                       "': no template installer runner is set; template installer skipped");
            continue;
        }
        m_templateInstallerRunner(installerTemplate, container);
    }
    for (const auto& bindings : m_extraBindings) {
        bindings(container);
    }
    container.FinishInstall();
    container.Kernel().Initialize();
}

void Context::Dispose() {
    m_container->Dispose();
}

} // namespace engine

#pragma once

#include "engine/di/Context.h"

#include <functional>
#include <vector>

namespace engine {

/// The application-wide context. Pre-install handlers, registered at start-up before the first scene,
/// run once right before it installs and may edit its installer lists.
class ProjectContext : public Context {
public:
    using PreInstallHandler = std::function<void(ProjectContext&)>;

    explicit ProjectContext(std::string name = "ProjectContext") : Context(std::move(name)) {}

    void AddPreInstallHandler(PreInstallHandler handler) {
        m_preInstallHandlers.push_back(std::move(handler));
    }

protected:
    void OnPreInstall() override {
        for (const auto& handler : m_preInstallHandlers) {
            handler(*this);
        }
    }

private:
    std::vector<PreInstallHandler> m_preInstallHandlers;
};

} // namespace engine

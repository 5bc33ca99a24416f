#pragma once

#include "engine/di/Lifecycle.h"

#include <memory>

namespace engine {
class DiContainer;
}

namespace publisher {

/// Creates the adapter object from its template once the container has installed, injected from
/// that container; nothing when an adapter already exists.
class AdapterSpawner final : public engine::IInitializable {
public:
    explicit AdapterSpawner(std::weak_ptr<engine::DiContainer> container)
        : m_container(std::move(container)) {}
    void Initialize() override;

private:
    std::weak_ptr<engine::DiContainer> m_container;
};

} // namespace publisher

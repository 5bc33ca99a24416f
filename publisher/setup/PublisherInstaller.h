#pragma once

#include "engine/di/Installer.h"

namespace publisher {

/// Binds the publisher layer's services into the application-wide container: the no-ads channel
/// and the start-up step that creates the adapter object.
class PublisherInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace publisher

#pragma once

#include "engine/di/Dependencies.h"
#include "engine/di/PlaceholderFactory.h"
#include "framework/assets/AssetsProvider.h"
#include "framework/commands/AbstractCommand.h"

#include <memory>

namespace framework {

/// The start-up preload as a command: completes with success once every preload has finished.
class PreloadAssetsCommand : public AbstractCommand {
public:
    using ConstructorDeps = engine::Deps<engine::Dep<AssetsProvider>>;
    class Factory : public engine::PlaceholderFactory<PreloadAssetsCommand> {};

    explicit PreloadAssetsCommand(std::shared_ptr<AssetsProvider> assetsProvider)
        : m_assetsProvider(std::move(assetsProvider)) {}

    void Execute() override;

private:
    std::shared_ptr<AssetsProvider> m_assetsProvider;
};

} // namespace framework

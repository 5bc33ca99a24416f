#pragma once

#include "engine/di/Dependencies.h"
#include "engine/di/PlaceholderFactory.h"
#include "framework/commands/AbstractCommand.h"
#include "framework/modules/IModuleTemplateInstantiator.h"
#include "framework/modules/TemplateModuleInstaller.h"

#include <memory>

namespace framework {

/// Loads a module's object template and makes its instance as an object context of the application-wide
/// container; a template that fails to load or to instantiate completes the command with failure.
class LoadModuleTemplateCommand : public AbstractCommand {
public:
    using ConstructorDeps =
        engine::Deps<engine::Dep<IModuleTemplateInstantiator>, engine::Dep<engine::DiContainer>>;
    class Factory : public engine::PlaceholderFactory<LoadModuleTemplateCommand, ModuleAssetReference> {};

    LoadModuleTemplateCommand(ModuleAssetReference moduleRef,
                              std::shared_ptr<IModuleTemplateInstantiator> instantiator,
                              std::shared_ptr<engine::DiContainer> container)
        : _moduleRef(std::move(moduleRef)), m_instantiator(std::move(instantiator)),
          m_container(std::move(container)) {}

    void Execute() override;
    std::string ToString() const override { return "LoadModuleTemplateCommand" + _moduleRef.ToString(); }

private:
    void OnTemplateLoaded(const engine::AssetOperationHandle& handle);

    ModuleAssetReference _moduleRef;
    std::shared_ptr<IModuleTemplateInstantiator> m_instantiator;
    std::shared_ptr<engine::DiContainer> m_container;
};

} // namespace framework

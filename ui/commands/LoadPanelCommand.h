#pragma once

#include "engine/assets/AssetOperationHandle.h"
#include "engine/di/Dependencies.h"
#include "engine/di/PlaceholderFactory.h"
#include "ui/commands/PanelCommand.h"

namespace engine {
class AssetDatabase;
}

namespace ui {

/// Loads a panel template into the asset cache without instantiating it.
class LoadPanelCommand : public PanelCommand {
public:
    using ConstructorDeps = engine::Deps<engine::Dep<engine::AssetDatabase>>;
    class Factory : public engine::PlaceholderFactory<LoadPanelCommand, std::string> {};

    LoadPanelCommand(std::string panelGuid, std::shared_ptr<engine::AssetDatabase> assetsProvider);

protected:
    void Start() override;

private:
    std::shared_ptr<engine::AssetDatabase> m_assetsProvider;
    engine::AssetOperationHandle m_load;
};

/// Starts (or joins) the load of a panel template and calls back on the main thread once it ended, at once
/// when it already has. Without a database the callback hears a failed handle.
void LoadPanelTemplate(engine::AssetDatabase* database, const std::string& panelId,
                       std::function<void(const engine::AssetOperationHandle&)> onLoaded);

} // namespace ui

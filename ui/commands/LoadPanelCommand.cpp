#include "ui/commands/LoadPanelCommand.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"

namespace ui {

void LoadPanelTemplate(engine::AssetDatabase* database, const std::string& panelId,
                       std::function<void(const engine::AssetOperationHandle&)> onLoaded) {
    if (database == nullptr) {
        engine::Log::Error("Panel '" + panelId + "': no asset database to load its template from");
        onLoaded(engine::AssetOperationHandle());
        return;
    }
    engine::AssetOperationHandle handle = database->LoadAssetAsync(panelId);
    if (handle.IsDone()) {
        onLoaded(handle);
        return;
    }
    handle.Completed().Add(std::move(onLoaded));
}

LoadPanelCommand::LoadPanelCommand(std::string panelGuid,
                                   std::shared_ptr<engine::AssetDatabase> assetsProvider)
    : PanelCommand(std::move(panelGuid), nullptr), m_assetsProvider(std::move(assetsProvider)) {}

void LoadPanelCommand::Start() {
    auto self = std::static_pointer_cast<LoadPanelCommand>(shared_from_this());
    LoadPanelTemplate(m_assetsProvider.get(), PanelId(), [self](const engine::AssetOperationHandle& handle) {
        self->m_load = handle;
        self->Complete(handle.Status() == engine::AssetStatus::Succeeded && !self->Canceled());
    });
}

} // namespace ui

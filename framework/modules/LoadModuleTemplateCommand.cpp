/*
 * Loads a module's template, or reuses the load its reference already holds, and instantiates it
 * under the command's container. Execute passes the handle to OnTemplateLoaded, at once or when
 * the load ends, and that method alone reports the result.
 */
#include "framework/modules/LoadModuleTemplateCommand.h"

#include "engine/log/Log.h"

namespace framework {

void LoadModuleTemplateCommand::Execute() {
    if (!CheckShared("LoadModuleTemplateCommand::Execute")) {
        return;
    }
    // A template loaded before (the module was shown, unloaded and is shown again) keeps its own handle.
    engine::AssetOperationHandle handle = _moduleRef.IsValid()
                                              ? _moduleRef.OperationHandle()
                                              : engine::AssetOperationHandle(_moduleRef.LoadAssetAsync());
    // A handle that is invalid or already done is dealt with in this call, so the command can
    // complete before Execute returns.
    if (!handle.IsValid() || handle.IsDone()) {
        OnTemplateLoaded(handle);
        return;
    }
    // The strong self captured by the callback keeps the command alive while the load runs.
    std::shared_ptr<AbstractCommand> self = shared_from_this();
    handle.Completed().Add(
        [this, self](const engine::AssetOperationHandle& finished) { OnTemplateLoaded(finished); });
}

void LoadModuleTemplateCommand::OnTemplateLoaded(const engine::AssetOperationHandle& handle) {
    // An invalid handle has no exception to read, so the message then says that no load could
    // start.
    if (engine::AssetHandle<TemplateModuleInstaller>(handle).Status() != engine::AssetStatus::Succeeded) {
        engine::Log::Error(
            "LoadModuleTemplateCommand: the module template " + _moduleRef.ToString() + " did not load: " +
            (handle.IsValid() ? engine::AssetHandle<TemplateModuleInstaller>(handle).OperationException()
                              : std::string("no load could start")));
        OnCompleted(false);
        return;
    }
    if (!m_instantiator->InstantiateModule(handle, *m_container)) {
        engine::Log::Error("LoadModuleTemplateCommand: the module template " + _moduleRef.ToString() +
                           " could not be instantiated");
        OnCompleted(false);
        return;
    }
    OnCompleted(true);
}

} // namespace framework

/*
 * Carries out the steps that module operations share: loading a module with its assets, asking its
 * config whether it may show, and running a command sequence. A load goes through the shared
 * loader and then looks the module up in the registry by the same name, so a config's name has to
 * equal its module's TypeName(). A sequence's result becomes the operation's own result.
 */
#include "framework/modules/ModuleOperation.h"

#include "engine/core/Handle.h"
#include "engine/log/Log.h"

namespace framework {

void ModuleOperation::LoadModule(const std::string& name, BaseModule::ArgsPtr args,
                                 std::function<void(bool, Module*)> callback) {
    // The lambda captures the registry and not this, so it does not depend on the operation still
    // existing when the load ends.
    std::shared_ptr<ModulesContainer> container = Container;
    const auto loadAssets = [container, name, args, callback](bool loaded) {
        Module* module = container->TryGetModule(name);
        if (!loaded) {
            engine::Log::Error("ModuleOperation::LoadModule: the module '" + name +
                               "' did not load (its template or a scene of its config failed)");
            callback(false, nullptr);
            return;
        }
        if (module == nullptr) {
            engine::Log::Error("ModuleOperation::LoadModule: the module '" + name + "' did not register");
            callback(false, nullptr);
            return;
        }
        engine::Handle<Module> handle(module);
        module->LoadAssets(
            args, [handle, callback](bool success, BaseModule&) { callback(success, handle.Get()); });
    };
    // A registered module skips the loader, and its asset load starts inside this call.
    if (Container->TryGetContainer(name) != nullptr) {
        loadAssets(true);
        return;
    }
    Loader->LoadModuleOnce(name, loadAssets);
}

bool ModuleOperation::IsCanShow(const std::string& name, const BaseModule::ArgsPtr& args) const {
    std::shared_ptr<LoadingModuleConfig> config = Loader->GetLoadModuleConfig(name);
    return config != nullptr && config->IsCanShow(args);
}

void ModuleOperation::RunSequence(const std::shared_ptr<SequenceCommand>& sequence) {
    std::shared_ptr<AbstractCommand> self = shared_from_this();
    // The id needs shared storage because the lambda exists before Add returns it. It is set
    // before Execute(), so a sequence that completes at once can still remove its handler.
    auto handler = std::make_shared<engine::EventHandlerId>(0);
    // A strong pointer here would let the sequence own itself through its handler.
    std::weak_ptr<SequenceCommand> weakSequence = sequence;
    *handler = sequence->Completed.Add([this, self, handler, weakSequence](ICommand&, bool success) {
        if (auto running = weakSequence.lock()) {
            running->Completed.Remove(*handler);
        }
        OnCompleted(success);
    });
    sequence->Execute();
}

} // namespace framework

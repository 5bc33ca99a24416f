#pragma once

#include "framework/commands/ActionCommand.h"
#include "framework/commands/SequenceCommand.h"
#include "framework/modules/ModulesContainer.h"
#include "framework/modules/ModulesLoader.h"
#include "framework/modules/Operation.h"

#include <memory>
#include <string>

namespace framework {

/// An operation on modules: runs an inner sequence of steps and completes with its result.
class ModuleOperation : public Operation {
public:
    ModuleOperation(std::shared_ptr<ModulesLoader> loader, std::shared_ptr<ModulesContainer> container,
                    std::shared_ptr<ActionCommand::Factory> actionFactory,
                    std::shared_ptr<SequenceCommand::Factory> sequenceFactory)
        : Loader(std::move(loader)), Container(std::move(container)),
          m_actionFactory(std::move(actionFactory)), m_sequenceFactory(std::move(sequenceFactory)) {}

    /// Makes sure the module is loaded (one load however many ask at once), then starts its asset load;
    /// the callback gets the load result and the module (null when the module did not register).
    void LoadModule(const std::string& name, BaseModule::ArgsPtr args,
                    std::function<void(bool success, Module* module)> callback);
    /// False when no config has the name, else the config's answer.
    bool IsCanShow(const std::string& name, const BaseModule::ArgsPtr& args) const;

protected:
    std::shared_ptr<ActionCommand> Step(ActionCommand::Action action) {
        return m_actionFactory->Create(std::move(action));
    }
    std::shared_ptr<SequenceCommand> NewSequence() { return m_sequenceFactory->Create(); }
    /// Runs the sequence and completes with its result; the handler goes once it has run.
    void RunSequence(const std::shared_ptr<SequenceCommand>& sequence);

    std::shared_ptr<ModulesLoader> Loader;
    std::shared_ptr<ModulesContainer> Container;

private:
    std::shared_ptr<ActionCommand::Factory> m_actionFactory;
    std::shared_ptr<SequenceCommand::Factory> m_sequenceFactory;
};

} // namespace framework

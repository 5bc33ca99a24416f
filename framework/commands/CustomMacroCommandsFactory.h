#pragma once

#include "engine/di/Dependencies.h"
#include "engine/di/PlaceholderFactory.h"
#include "framework/commands/MacroCommandType.h"
#include "framework/commands/ParallelCommand.h"
#include "framework/commands/SequenceCommand.h"

#include <memory>

namespace framework {

/// Makes a sequence or a parallel command from its kind through their own factories.
class CustomMacroCommandsFactory : public engine::IFactory<MacroCommand, MacroCommandType> {
public:
    using ConstructorDeps =
        engine::Deps<engine::Dep<SequenceCommand::Factory>, engine::Dep<ParallelCommand::Factory>>;

    CustomMacroCommandsFactory(std::shared_ptr<SequenceCommand::Factory> sequenceFactory,
                               std::shared_ptr<ParallelCommand::Factory> parallelFactory)
        : m_sequenceFactory(std::move(sequenceFactory)), m_parallelFactory(std::move(parallelFactory)) {}

    /// None for a kind that is neither Sequence nor Parallel.
    std::shared_ptr<MacroCommand> Create(MacroCommandType type) override;

private:
    std::shared_ptr<SequenceCommand::Factory> m_sequenceFactory;
    std::shared_ptr<ParallelCommand::Factory> m_parallelFactory;
};

} // namespace framework

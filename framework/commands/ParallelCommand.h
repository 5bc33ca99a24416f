#pragma once

#include "engine/di/PlaceholderFactory.h"
#include "framework/commands/MacroCommand.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace framework {

/// Starts all its commands at once and completes when all have succeeded, or with failure at the first
/// child that fails (once, however many fail; the others are neither stopped nor awaited).
class ParallelCommand : public MacroCommand {
public:
    class Factory : public engine::PlaceholderFactory<ParallelCommand> {};

    void Add(std::shared_ptr<ICommand> command) override;
    void Execute() override;

private:
    void OnChildCompleted(ICommand& command, bool success);

    std::vector<std::shared_ptr<ICommand>> commands;
    /// Children not yet succeeded (a failed one stays), by address, so each completion is found at once.
    std::unordered_map<const ICommand*, std::shared_ptr<ICommand>> m_running;
    bool m_failed = false;
};

} // namespace framework

#pragma once

#include "engine/scene/SceneOperation.h"
#include "framework/commands/AbstractCommand.h"

#include <functional>
#include <memory>

namespace framework {

/// A scene load or unload as a command: Execute starts the operation, which completes the command with
/// its success when the scene manager has finished it.
class SceneOperationCommand : public AbstractCommand {
public:
    using Start = std::function<std::shared_ptr<engine::SceneOperation>()>;
    explicit SceneOperationCommand(Start start) : m_start(std::move(start)) {}

    void Execute() override;

private:
    Start m_start;
    std::shared_ptr<engine::SceneOperation> m_operation;
};

} // namespace framework

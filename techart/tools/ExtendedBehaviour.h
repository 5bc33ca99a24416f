#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class DebugOptionContainer;
}

namespace techart {

/// A tool component with menu commands: named actions that code, scripts and buttons run by name, and
/// that the debug console lists as buttons (under the object's name) while the component is enabled.
class ExtendedBehaviour : public engine::Behaviour {
public:
    /// Runs the command; an unknown name is reported.
    void RunMenuCommand(std::string_view name);
    std::vector<std::string> MenuCommands() const;

protected:
    /// Registers a command; commands are registered once, when the component is made.
    void AddMenuCommand(std::string name, std::function<void()> action);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::pair<std::string, std::function<void()>>> m_commands;
    /// The console entries while listed.
    std::shared_ptr<engine::DebugOptionContainer> m_console;
};

} // namespace techart

/*
 * Keeps a list of named actions and runs them by name. Derived classes fill the list in their
 * constructors; enabling the component then offers one console button per entry, and disabling
 * withdraws them. Buttons and direct callers both go through RunMenuCommand.
 */
#include "techart/tools/ExtendedBehaviour.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/debug/DebugConsole.h"
#include "engine/debug/DebugOptionContainer.h"
#include "engine/log/Log.h"
#include "techart/tools/EngineServices.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<ExtendedBehaviour>("ExtendedBehaviour").Base<engine::Behaviour>();

// Names are not checked for duplicates; of two equal names, the lookup always finds the one added
// first.
void ExtendedBehaviour::AddMenuCommand(std::string name, std::function<void()> action) {
    m_commands.emplace_back(std::move(name), std::move(action));
}

void ExtendedBehaviour::RunMenuCommand(std::string_view name) {
    const auto command = std::find_if(m_commands.begin(), m_commands.end(),
                                      [&](const auto& entry) { return entry.first == name; });
    if (command == m_commands.end()) {
        engine::Log::Error("ExtendedBehaviour: '" + Name() + "' has no menu command '" + std::string(name) +
                           "'");
        return;
    }
    command->second();
}

std::vector<std::string> ExtendedBehaviour::MenuCommands() const {
    std::vector<std::string> names;
    for (const auto& [name, action] : m_commands) {
        names.push_back(name);
    }
    return names;
}

void ExtendedBehaviour::OnEnable() {
    const std::shared_ptr<engine::DebugConsole> console = EngineServices::DebugConsole();
    // Commands added after this point get no button until the component is enabled again.
    if (!console || !console->Enabled() || m_commands.empty()) {
        return;
    }
    m_console = std::make_shared<engine::DebugOptionContainer>();
    for (const auto& [name, action] : m_commands) {
        // The button keeps its own copy of the name and looks the action up when pressed. It also
        // holds a bare this, which is why OnDisable has to remove the container.
        m_console->AddButton(Name(), name, [this, command = name] { RunMenuCommand(command); });
    }
    console->AddContainer(m_console);
}

void ExtendedBehaviour::OnDisable() {
    if (!m_console) {
        return;
    }
    // The console may be gone by now; the container is released either way, so the next OnEnable
    // starts afresh.
    if (const std::shared_ptr<engine::DebugConsole> console = EngineServices::DebugConsole()) {
        console->RemoveContainer(*m_console);
    }
    m_console.reset();
}

} // namespace techart

/*
 * Runs one named command on a tool, either on a click of the button beside it or once at start.
 * The button is optional: without one, runAtStart and direct calls to Run still work.
 */
#include "techart/tools/MenuCommandButton.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<MenuCommandButton>("MenuCommandButton").Base<engine::Behaviour>();

const engine::FieldRegistration<MenuCommandButton> MenuCommandButton::s_fields =
    engine::FieldRegistration<MenuCommandButton>()
        .Field("target", &MenuCommandButton::target)
        .Field("command", &MenuCommandButton::command)
        .Field("runAtStart", &MenuCommandButton::runAtStart);

void MenuCommandButton::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        // The listener is not removed in this class, so it holds a handle and tests it on each
        // click instead of relying on a bare this.
        button->OnClick.Add([handle = engine::Handle<MenuCommandButton>(this)] {
            if (handle) {
                handle->Run();
            }
        });
    }
}

void MenuCommandButton::Start() {
    if (runAtStart) {
        Run();
    }
}

void MenuCommandButton::Run() {
    // An unset target is reported here; an unknown command name is reported by the tool itself.
    if (ExtendedBehaviour* tool = target.Get()) {
        tool->RunMenuCommand(command);
    } else {
        engine::Log::Error("MenuCommandButton: '" + Name() + "' has no tool to run '" + command + "' on");
    }
}

} // namespace techart

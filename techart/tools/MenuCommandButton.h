#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/tools/ExtendedBehaviour.h"

namespace techart {

/// Runs a tool's menu command when the button on its object is clicked, and once at start when asked:
/// the menu commands as on-screen buttons.
class MenuCommandButton : public engine::Behaviour {
protected:
    void Awake() override;
    void Start() override;

private:
    void Run();

    engine::Handle<ExtendedBehaviour> target;
    std::string command;
    bool runAtStart = false;

    static const engine::FieldRegistration<MenuCommandButton> s_fields;
};

} // namespace techart

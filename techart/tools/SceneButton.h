#pragma once

#include <string>

#include "engine/scene/FieldRegistration.h"
#include "techart/tools/ExtendedBehaviour.h"

namespace techart {

/// Opens a scene by name when the button on its object is clicked, or from its menu command
/// "Open <scene>" (listed in the debug console).
class SceneButton : public ExtendedBehaviour {
public:
    void Open();

protected:
    void Awake() override;

private:
    std::string scene;

    static const engine::FieldRegistration<SceneButton> s_fields;
};

} // namespace techart

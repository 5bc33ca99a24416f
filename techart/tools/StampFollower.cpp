/*
 * Moves a texture rig's stamp position to the brush on each late update and triggers its "Render"
 * command.
 */
#include "techart/tools/StampFollower.h"

#include "engine/core/TypeRegistry.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<StampFollower>("StampFollower").Base<engine::Behaviour>();

const engine::FieldRegistration<StampFollower> StampFollower::s_fields =
    engine::FieldRegistration<StampFollower>()
        .Field("rig", &StampFollower::rig)
        .Field("brush", &StampFollower::brush);

void StampFollower::LateUpdate() {
    // Waits for the rig's set-up to finish, as "Render" would log an error every frame before
    // that.
    if (!rig || !brush || rig->Renderer() == nullptr) {
        return;
    }
    const glm::vec3 at = brush->Position();
    // Height is dropped: a brush at (3, 2, -1) stamps at (3, -1).
    rig->SetPos({at.x, at.z});
    rig->RunMenuCommand("Render");
}

} // namespace techart

/*
 * Gives the UI an element with an image draw item but an empty mesh, so there is nothing of it to
 * see.
 */
#include "techart/tools/NonDrawingGraphic.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiDrawList.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<NonDrawingGraphic>("NonDrawingGraphic").Base<engine::Graphic>();

void NonDrawingGraphic::FillDrawItem(engine::UiDrawItem& item) const {
    item.kind = engine::UiDrawKind::Image;
}

bool NonDrawingGraphic::PopulateMesh(std::vector<engine::UiMeshVertex>& vertices) const {
    // Drops whatever the caller's list already held.
    vertices.clear();
    return true;
}

} // namespace techart

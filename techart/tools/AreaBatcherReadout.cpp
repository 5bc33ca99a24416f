/*
 * Counts the mesh filters below the batcher after each update and puts the number on a label,
 * worded by whether the batcher has merged them. Nothing is stored between frames: the label's own
 * text serves as the record of what was last shown.
 */
#include "techart/tools/AreaBatcherReadout.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshFilter.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<AreaBatcherReadout>("AreaBatcherReadout").Base<engine::Behaviour>();

const engine::FieldRegistration<AreaBatcherReadout> AreaBatcherReadout::s_fields =
    engine::FieldRegistration<AreaBatcherReadout>()
        .Field("batcher", &AreaBatcherReadout::batcher)
        .Field("label", &AreaBatcherReadout::label);

void AreaBatcherReadout::LateUpdate() {
    if (!batcher || !label) {
        return;
    }
    // Sources switched off by batching are not listed.
    const std::size_t shown = batcher->GetComponentsInChildren<engine::MeshFilter>().size();
    const std::string text = batcher->Batched() ? std::to_string(shown) + " merged meshes draw the area"
                                                : std::to_string(shown) + " separate meshes draw the area";
    // The sentence is rebuilt on each call, but the label is touched only when the wording or the
    // number has changed.
    if (label->GetText() != text) {
        label->SetText(text);
    }
}

} // namespace techart

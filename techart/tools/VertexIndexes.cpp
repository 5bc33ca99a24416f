/*
 * Registers the vertex-label settings and their two enums, so that scene data can name them as
 * text. The component has no behaviour of its own here: the registered fields are plain public
 * members for other code to read.
 */
#include "techart/tools/VertexIndexes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/EnumNames.h"

namespace techart {
namespace {

// The strings are the spellings tied to the values, so renaming one affects data that already uses
// it. A new enum value needs its own entry here.
const engine::EnumRegistration<VertexInfo> s_infos({{"Index", VertexInfo::Index},
                                                    {"UV", VertexInfo::UV},
                                                    {"UV2", VertexInfo::UV2},
                                                    {"UV3", VertexInfo::UV3},
                                                    {"UV4", VertexInfo::UV4},
                                                    {"UV5", VertexInfo::UV5},
                                                    {"UV6", VertexInfo::UV6},
                                                    {"UV7", VertexInfo::UV7},
                                                    {"UV8", VertexInfo::UV8}});
// Decides how HighlightIndexes is read: {2, 5} means vertices 2 and 5 under Exact, and 2 through 5
// under Range.
const engine::EnumRegistration<SelectMode> s_modes({{"Exact", SelectMode::Exact},
                                                    {"Range", SelectMode::Range}});

const auto s_registration =
    engine::TypeRegistration<VertexIndexes>("VertexIndexes").Base<engine::Behaviour>();
const auto s_fields = engine::FieldRegistration<VertexIndexes>()
                          .Field("Show", &VertexIndexes::Show)
                          .Field("Info", &VertexIndexes::Info)
                          .Field("LabelColor", &VertexIndexes::LabelColor)
                          .Field("HighlightMode", &VertexIndexes::HighlightMode)
                          .Field("HighlightIndexes", &VertexIndexes::HighlightIndexes)
                          .Field("HighlightColor", &VertexIndexes::HighlightColor);

} // namespace
} // namespace techart

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/scene/FieldRegistration.h"

namespace techart {

/// What a vertex label shows: its index, or a texture set (the value is the set's number).
enum class VertexInfo : int {
    Index = -1,
    UV = 0,
    UV2 = 1,
    UV3 = 2,
    UV4 = 3,
    UV5 = 4,
    UV6 = 5,
    UV7 = 6,
    UV8 = 7
};

/// How the highlighted indexes are read: each one, or pairs of first and last.
enum class SelectMode : int { Exact = 0, Range = 1 };

/// Settings for a vertex-label view of the object's mesh, kept with the object for tools that draw it.
class VertexIndexes : public engine::Behaviour {
public:
    bool Show = false;
    VertexInfo Info = VertexInfo::Index;
    engine::Color LabelColor = engine::Color::Black;
    SelectMode HighlightMode = SelectMode::Exact;
    std::vector<int> HighlightIndexes;
    engine::Color HighlightColor = engine::Color::Blue;
};

} // namespace techart

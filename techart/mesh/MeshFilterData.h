#pragma once

#include "engine/core/Handle.h"
#include "engine/render/MeshFilter.h"

namespace techart {

/// One submesh of a source object to merge.
struct MeshFilterData {
    engine::Handle<engine::MeshFilter> Filter;
    int SubmeshIndex = 0;
};

} // namespace techart

#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

/// What the asset database holds for a template instance it made: the instance's root, read as
/// null once the instance is destroyed.
struct TemplateInstance {
    Handle<GameObject> root;
};

} // namespace engine

/*
 * Searches a transform tree by object name, one full level of direct children before any
 * recursion.
 */
#include "publisher/sdk/extend/Sys.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace zx::extend {

engine::Transform* Sys::FindChild(const engine::Transform& transform, std::string_view name) {
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        engine::Transform* child = transform.GetChild(i);
        if (child->GetGameObject().Name() == name) {
            return child;
        }
    }
    // Starting only after the loop above lets a later direct child win over a deeper match under
    // an earlier sibling.
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        if (engine::Transform* found = FindChild(*transform.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace zx::extend

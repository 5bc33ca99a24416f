#pragma once

#include <string_view>

namespace engine {
class Transform;
}

namespace zx::extend {

/// Scene helpers of the layer.
class Sys {
public:
    /// A direct child of that name first, else the first hit depth first in child order; null when none.
    static engine::Transform* FindChild(const engine::Transform& transform, std::string_view name);
};

} // namespace zx::extend

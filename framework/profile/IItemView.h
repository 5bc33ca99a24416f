#pragma once

#include <glm/vec3.hpp>

namespace framework {

/// Optional display hints of an item's 3D model.
class IItemView {
public:
    virtual ~IItemView() = default;

    virtual float MultipleScale() const = 0;
    virtual bool NeedOverrideRotation() const = 0;
    virtual glm::vec3 OverrideRotation() const = 0;
};

} // namespace framework

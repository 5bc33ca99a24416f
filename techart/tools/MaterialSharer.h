#pragma once

#include "engine/core/Behaviour.h"

namespace techart {

/// Makes the renderers below its object that draw alike (the same shader and base colour) share one
/// material, as renderers of one material asset do. Scene files give each renderer a material of its own,
/// so without this nothing below would batch by material.
class MaterialSharer : public engine::Behaviour {
protected:
    void Awake() override;
};

} // namespace techart

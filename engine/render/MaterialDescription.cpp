/*
 * Builds a new Material on each call, so descriptions with equal values still give separate
 * instances that can change independently.
 */
#include "engine/render/MaterialDescription.h"

namespace engine {

std::shared_ptr<Material> MaterialDescription::Make() const {
    auto material = std::make_shared<Material>(shader);
    material->SetColor("_BaseColor", color);
    material->SetColor("ColorStart", colorStart);
    material->SetFloat("Transition", transition);
    return material;
}

} // namespace engine

/*
 * Goes through the materials of all renderers found below the object once, in Awake, and replaces
 * each by the first one met with the same shader and base colour. Red, red and blue materials of
 * one shader end up as two shared ones.
 */
#include "techart/tools/MaterialSharer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<MaterialSharer>("MaterialSharer").Base<engine::Behaviour>();

void MaterialSharer::Awake() {
    std::vector<std::shared_ptr<engine::Material>> kept;
    for (engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>(true)) {
        std::vector<std::shared_ptr<engine::Material>> materials = renderer->SharedMaterials();
        for (std::shared_ptr<engine::Material>& material : materials) {
            // Empty slots stay in place, so the others keep their index.
            if (!material) {
                continue;
            }
            // Nothing but shader and base colour is compared; materials that differ elsewhere also
            // come to share the first one's settings.
            const auto alike = [&](const std::shared_ptr<engine::Material>& other) {
                return other->ShaderName() == material->ShaderName() &&
                       other->GetColor("_BaseColor") == material->GetColor("_BaseColor");
            };
            if (const auto found = std::find_if(kept.begin(), kept.end(), alike); found != kept.end()) {
                material = *found;
            } else {
                kept.push_back(material);
            }
        }
        // The list is a local copy, so the replacements take effect only once it is handed back.
        renderer->SetSharedMaterials(std::move(materials));
    }
}

} // namespace techart

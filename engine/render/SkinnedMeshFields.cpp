// Lets templates give a skinned renderer its mesh from content: {"mesh": {"$asset": "Figures/Humanoid"}}.
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/FieldRegistration.h"

namespace engine {
namespace {

const auto kFields = FieldRegistration<SkinnedMeshRenderer>().Property<AssetReference>(
    "mesh",
    [](SkinnedMeshRenderer& renderer, const AssetReference& mesh) { renderer.SetMeshReference(mesh); });

} // namespace
} // namespace engine

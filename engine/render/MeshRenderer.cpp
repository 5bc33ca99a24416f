/*
 * Connects a mesh renderer to the render system and gives its bounds in world space. Enabling adds
 * it to the current engine's RenderSystem and disabling takes it out. Bounds come from the mesh of
 * the filter that Filter finds and caches.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

const auto meshFilterType =
    TypeRegistration<MeshFilter>("MeshFilter").FullName("Engine.MeshFilter").Base<Component>();
const auto meshRendererType =
    TypeRegistration<MeshRenderer>("MeshRenderer").FullName("Engine.MeshRenderer").Base<Renderer>();

} // namespace

// A null result is cached as well, so an object without a filter is not searched again until its
// component revision changes.
const MeshFilter* MeshRenderer::Filter() const {
    const std::uint32_t revision = GetGameObject().ComponentRevision();
    if (revision != m_filterRevision) {
        m_filter = GetComponent<MeshFilter>();
        m_filterRevision = revision;
    }
    return m_filter;
}

Bounds MeshRenderer::WorldBounds() const {
    const MeshFilter* filter = Filter();
    if (filter == nullptr || !filter->SharedMesh()) {
        return Bounds(GetTransform().Position(), glm::vec3(0.0f));
    }
    return TransformBounds(filter->SharedMesh()->GetBounds(), GetTransform().LocalToWorldMatrix());
}

void MeshRenderer::OnEnable() {
    if (Engine* engine = Engine::Current()) {
        m_system = &engine->System<RenderSystem>();
        m_system->AddRenderer(*this);
    }
}

void MeshRenderer::OnDisable() {
    // The pointer is null when no engine was current on enabling. Clearing it after removal makes
    // a repeated call do nothing.
    if (m_system != nullptr) {
        m_system->RemoveRenderer(*this);
        m_system = nullptr;
    }
}

} // namespace engine

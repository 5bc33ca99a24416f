/*
 * Manages a renderer's material list and its copy-on-demand instances, and provides the box
 * transform for subclasses. m_materials and m_instanced run in parallel: whatever replaces an
 * entry also clears its flag, so the next GetMaterial or GetMaterials copies the new material
 * instead of changing the shared one.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

const auto rendererType =
    TypeRegistration<Renderer>("Renderer").FullName("Engine.Renderer").Base<Behaviour>();

} // namespace

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_materials = std::move(materials);
    m_instanced.assign(m_materials.size(), false);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return m_materials.empty() ? nullptr : m_materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_materials.empty()) {
        m_materials.push_back(std::move(material));
        m_instanced.push_back(false);
        return;
    }
    m_materials.front() = std::move(material);
    m_instanced.front() = false;
}

// The copy takes the shared material's place in m_materials, which owns it; the returned pointer
// lasts only while that entry does. The index must be in range.
Material* Renderer::Instance(std::size_t index) {
    if (!m_materials[index]) {
        return nullptr;
    }
    if (!m_instanced[index]) {
        auto copy = std::make_shared<Material>(*m_materials[index]);
        copy->name += " (Instance)";
        m_materials[index] = std::move(copy);
        m_instanced[index] = true;
    }
    return m_materials[index].get();
}

Material* Renderer::GetMaterial() {
    if (m_materials.empty()) {
        Log::Error("Renderer::GetMaterial: '" + Name() + "' has no material");
        return nullptr;
    }
    return Instance(0);
}

std::vector<Material*> Renderer::GetMaterials() {
    std::vector<Material*> materials;
    for (std::size_t i = 0; i < m_materials.size(); ++i) {
        materials.push_back(Instance(i));
    }
    return materials;
}

const Material* Renderer::MaterialFor(int subMesh) const {
    if (m_materials.empty()) {
        return nullptr;
    }
    // Negative values are raised to 0 before the cast, which would otherwise turn them into huge
    // indices and pick the last material. With two materials, -1 gives entry 0 and 5 gives entry
    // 1.
    return m_materials[std::min(static_cast<std::size_t>(std::max(subMesh, 0)), m_materials.size() - 1)]
        .get();
}

Bounds Renderer::TransformBounds(const Bounds& local, const glm::mat4& world) {
    // Starts as a point at the moved centre and grows over the eight moved corners. Half-extents
    // of 1 turned 45 degrees about y become about 1.41 in x and z.
    Bounds result(glm::vec3(world * glm::vec4(local.Center(), 1.0f)), glm::vec3(0.0f));
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                             (corner & 4) ? 1.0f : -1.0f);
        result.Encapsulate(glm::vec3(world * glm::vec4(local.Center() + local.Extents() * sign, 1.0f)));
    }
    return result;
}

} // namespace engine

#include "engine/render/MeshRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

const auto meshFilterType =
    TypeRegistration<MeshFilter>("MeshFilter").FullName("Engine.MeshFilter").Base<Component>();
const auto meshRendererType =
    TypeRegistration<MeshRenderer>("MeshRenderer").FullName("Engine.MeshRenderer").Base<Behaviour>();

} // namespace

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_materials = std::move(materials);
    m_instanced.assign(m_materials.size(), false);
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
    return m_materials.empty() ? nullptr : m_materials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_materials.empty()) {
        m_materials.push_back(std::move(material));
        m_instanced.push_back(false);
        return;
    }
    m_materials.front() = std::move(material);
    m_instanced.front() = false;
}

Material* MeshRenderer::Instance(std::size_t index) {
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

Material* MeshRenderer::GetMaterial() {
    if (m_materials.empty()) {
        Log::Error("MeshRenderer::GetMaterial: '" + Name() + "' has no material");
        return nullptr;
    }
    return Instance(0);
}

std::vector<Material*> MeshRenderer::GetMaterials() {
    std::vector<Material*> materials;
    for (std::size_t i = 0; i < m_materials.size(); ++i) {
        materials.push_back(Instance(i));
    }
    return materials;
}

Bounds MeshRenderer::WorldBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter == nullptr || !filter->SharedMesh()) {
        return Bounds(GetTransform().Position(), glm::vec3(0.0f));
    }
    const Bounds& local = filter->SharedMesh()->GetBounds();
    const glm::mat4& world = GetTransform().LocalToWorldMatrix();
    Bounds result(glm::vec3(world * glm::vec4(local.Center(), 1.0f)), glm::vec3(0.0f));
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                             (corner & 4) ? 1.0f : -1.0f);
        result.Encapsulate(glm::vec3(world * glm::vec4(local.Center() + local.Extents() * sign, 1.0f)));
    }
    return result;
}

void MeshRenderer::OnEnable() {
    if (Engine* engine = Engine::Current()) {
        m_system = &engine->System<RenderSystem>();
        m_system->AddRenderer(*this);
    }
}

void MeshRenderer::OnDisable() {
    if (m_system != nullptr) {
        m_system->RemoveRenderer(*this);
        m_system = nullptr;
    }
}

} // namespace engine

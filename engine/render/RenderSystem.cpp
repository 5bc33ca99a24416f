/*
 * Gathers the registered cameras, renderers, lights and sources into a RenderFrame and passes it
 * to the backend. Objects are held as raw pointers from their Add call to the matching Remove, so
 * they must be removed before they are destroyed. BuildFrame works in a fixed order: settings,
 * cameras, light, object draws, sources, then the queued texture commands. AppendRendererDraws
 * sends each renderer either to plain mesh draws or to an instanced batch picked by BatchFor.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystemRunner.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleDraw.h"

namespace engine {
namespace {

constexpr ShaderPropertyId kColorStart = PropertyToId("ColorStart");
constexpr ShaderPropertyId kTransition = PropertyToId("Transition");
constexpr ShaderPropertyId kBaseColor = PropertyToId("_BaseColor");
constexpr ShaderPropertyId kColorEnd = PropertyToId("ColorEnd");
constexpr ShaderPropertyId kMainTex = PropertyToId("_MainTex");

/// Whether two voxel materials draw alike apart from their per-instance values.
bool SameLook(const Material& a, const Material& b) {
    return a.GetColor(kBaseColor, Color::White) == b.GetColor(kBaseColor, Color::White) &&
           a.GetColor(kColorEnd, Color::White) == b.GetColor(kColorEnd, Color::White) &&
           a.GetTexture(kMainTex) == b.GetTexture(kMainTex);
}

// Finds the batch a voxel renderer belongs to, or starts one whose material then stands for the
// look of later members. The reference points into frame.cubeBatches, so it must be used before
// another batch is pushed.
InstancedCubeBatch& BatchFor(RenderFrame& frame, const Material& material, const Mesh& mesh, int layer,
                             bool castShadows) {
    for (InstancedCubeBatch& batch : frame.cubeBatches) {
        if (batch.mesh == &mesh && batch.layer == layer && batch.castShadows == castShadows &&
            (batch.material == &material || SameLook(*batch.material, material))) {
            return batch;
        }
    }
    frame.cubeBatches.push_back({&material, layer, {}, &mesh, castShadows});
    return frame.cubeBatches.back();
}

} // namespace

// Leaves lines, ui and screenClear as they were, so a caller that reuses a frame must reset those
// itself.
void RenderSystem::BuildFrame(RenderFrame& frame) const {
    frame.cameras.clear();
    frame.meshes.clear();
    frame.cubeBatches.clear();
    frame.particles.clear();
    frame.settings = m_settings;
    for (const Camera* camera : m_cameras) {
        frame.cameras.push_back(camera->Snapshot());
    }
    // Zero intensity stands for having no light, as the default would be 1. With several lights,
    // the earliest one still registered wins, since RemoveLight keeps the order of the rest.
    frame.light = DirectionalLight{};
    frame.light.intensity = 0.0f;
    if (!m_lights.empty()) {
        const Light& light = *m_lights.front();
        frame.light = {light.GetTransform().Forward(),
                       light.color,
                       light.intensity,
                       light.shadows != LightShadows::None,
                       std::clamp(light.shadowStrength, 0.0f, 1.0f),
                       light.shadows == LightShadows::Soft};
    }
    if (m_buildsObjectDraws) {
        AppendRendererDraws(frame);
        if (const Engine* engine = Engine::Current()) {
            if (const auto* particles = engine->FindSystem<ParticleSystemRunner>()) {
                AppendParticleSystems(*particles, frame);
            }
        }
    }
    // AppendToFrame must not add or remove sources, because m_sources is being walked here. A
    // texture command queued by a source still joins this frame, as the queue is handed over
    // afterwards.
    for (RenderFrameSource* source : m_sources) {
        source->AppendToFrame(frame);
    }
    frame.textureCommands = std::move(m_textureCommands);
    // A moved-from vector has no guaranteed content; clearing it makes sure each command reaches a
    // single frame.
    m_textureCommands.clear();
}

void RenderSystem::AppendRendererDraws(RenderFrame& frame) const {
    for (const MeshRenderer* renderer : m_renderers) {
        const MeshFilter* filter = renderer->Filter();
        if (filter == nullptr || !filter->SharedMesh() || renderer->SharedMaterials().empty()) {
            continue;
        }
        const Mesh& mesh = *filter->SharedMesh();
        const glm::mat4& world = renderer->GetTransform().LocalToWorldMatrix();
        const int layer = renderer->GetGameObject().Layer();
        const Material* first = renderer->SharedMaterials().front().get();
        // The first material alone decides the path: with the voxel shader the whole mesh becomes
        // one instance, whatever its submesh count.
        if (first != nullptr && first->ShaderName() == BuiltinShaders::kVoxelInstanced) {
            BatchFor(frame, *first, mesh, layer, renderer->ShadowCasting())
                .instances.push_back(
                    {world, first->GetColor(kColorStart, Color::White), first->GetFloat(kTransition, 0.0f)});
            continue;
        }
        // A mesh with three submeshes and two materials gives three draws, using materials 0, 1
        // and 1.
        for (int s = 0; s < mesh.SubMeshCount(); ++s) {
            frame.meshes.push_back(
                {&mesh, renderer->MaterialFor(s), world, layer, s, renderer->ShadowCasting()});
        }
    }
}

void RenderSystem::QueueTextureCommand(TextureCommand command) {
    if (!command.target) {
        Log::Error("RenderSystem::QueueTextureCommand: the command has no target texture");
        return;
    }
    m_textureCommands.push_back(std::move(command));
}

void RenderSystem::Render(RenderBackend& renderer) {
    BuildFrame(m_frame);
    renderer.Render(m_frame, m_screenSize);
}

void RenderSystem::AddCamera(Camera& camera) {
    m_cameras.push_back(&camera);
}

void RenderSystem::RemoveCamera(const Camera& camera) {
    std::erase(m_cameras, &camera);
}

void RenderSystem::AddRenderer(MeshRenderer& renderer) {
    renderer.m_slot = m_renderers.size();
    m_renderers.push_back(&renderer);
}

void RenderSystem::RemoveRenderer(MeshRenderer& renderer) {
    // Swap with the last one: thousands of voxels come and go at once.
    const std::size_t slot = renderer.m_slot;
    // The slot counts only if that entry really is this renderer, so removing one twice does
    // nothing.
    if (slot >= m_renderers.size() || m_renderers[slot] != &renderer) {
        return;
    }
    // Removing B from A, B, C, D moves D into slot 1 and leaves A, D, C, so list order is not
    // kept. The moved renderer's m_slot has to follow, or its own removal would miss it.
    m_renderers[slot] = m_renderers.back();
    m_renderers[slot]->m_slot = slot;
    m_renderers.pop_back();
}

void RenderSystem::AddSource(RenderFrameSource& source) {
    if (std::find(m_sources.begin(), m_sources.end(), &source) == m_sources.end()) {
        m_sources.push_back(&source);
    }
}

void RenderSystem::RemoveSource(const RenderFrameSource& source) {
    std::erase(m_sources, &source);
}

void RenderSystem::AddLight(Light& light) {
    m_lights.push_back(&light);
}

void RenderSystem::RemoveLight(const Light& light) {
    std::erase(m_lights, &light);
}

} // namespace engine

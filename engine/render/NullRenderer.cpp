/*
 * Stands in for a drawing backend by counting instead of drawing. Render carries out the frame's
 * texture commands on the CPU, lets FramePlan sort the frame into passes, and turns each pass into
 * a CameraRecord. The finished record replaces the previous one, which LastFrame and FindCamera
 * then read.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

#include "engine/render/CpuTextureCommands.h"
#include "engine/render/FramePlan.h"
#include "engine/render/ShadowProjection.h"

namespace engine {
namespace {

// Adds to the caller's counters without resetting them. An item that is not a UiQuad counts as a
// text.
void CountUi(const std::vector<const UiPass*>& passes, std::size_t& quads, std::size_t& texts) {
    for (const UiPass* pass : passes) {
        for (const UiItem& item : pass->items) {
            (std::holds_alternative<UiQuad>(item) ? quads : texts) += 1;
        }
    }
}

} // namespace

void NullRenderer::Render(const RenderFrame& frame, glm::ivec2 screenSize) {
    CpuTextureCommands::Execute(frame.textureCommands);
    const FramePlan plan = FramePlan::Make(frame);
    FrameRecord record;
    record.screenSize = screenSize;
    for (const CameraPass& pass : plan.passes) {
        CameraRecord camera;
        camera.cameraId = pass.camera->id;
        camera.name = pass.camera->name;
        // A pass whose camera is not its own base is an overlay. It draws into the base camera's
        // target, so the texture flag and target size below are read from the base.
        camera.overlay = pass.camera != pass.base;
        camera.cullingMask = pass.camera->cullingMask;
        camera.toTexture = pass.base->targetTexture != nullptr;
        camera.targetSize = glm::ivec2(pass.base->TargetSize(glm::vec2(screenSize)));
        camera.meshDraws = pass.meshes.size();
        camera.instancedDraws = pass.cubeBatches.size();
        for (const InstancedCubeBatch* batch : pass.cubeBatches) {
            // A batch is one instanced draw however many cubes it holds: two batches of 10 and 30
            // give 2 draws and 40 instances.
            camera.instances += batch->instances.size();
        }
        camera.lineStrips = pass.lines.size();
        for (const ParticleBatch* batch : pass.particles) {
            camera.particles += batch->particles.size();
        }
        CountUi(pass.ui, camera.uiQuads, camera.uiTexts);
        // No projection means no shadow map for this pass, and the shadow fields keep their
        // defaults.
        if (const auto shadow = ShadowProjection::ForPass(frame, pass, glm::vec2(screenSize),
                                                          ShadowProjection::kDefaultMapSize)) {
            camera.shadowMap = true;
            camera.shadowDistance = shadow->distance;
            camera.shadowViewProjection = shadow->viewProjection;
            camera.shadowCasters = static_cast<std::size_t>(
                std::count_if(pass.meshes.begin(), pass.meshes.end(),
                              [](const MeshDraw* draw) { return ShadowProjection::Casts(*draw); }));
            for (const InstancedCubeBatch* batch : pass.cubeBatches) {
                // Casting is decided per batch, so a batch of 50 cubes adds 50 casters or none.
                camera.shadowCasters += batch->castShadows ? batch->instances.size() : 0;
            }
        }
        record.cameras.push_back(std::move(camera));
    }
    CountUi(plan.screenUi, record.screenUiQuads, record.screenUiTexts);
    // Overwrites the last frame's records, so a pointer from FindCamera must not be kept across a
    // call to Render.
    m_last = std::move(record);
    ++m_frameCount;
}

std::shared_ptr<Texture2D> NullRenderer::ReadPixels(const RenderTexture* source) {
    // With a null source, meaning the screen, the result is null, which SaveScreenshot reports as
    // an error.
    return source != nullptr ? CpuTextureCommands::Read(*source) : nullptr;
}

const NullRenderer::CameraRecord* NullRenderer::FindCamera(int cameraId) const {
    for (const CameraRecord& camera : m_last.cameras) {
        if (camera.cameraId == cameraId) {
            return &camera;
        }
    }
    return nullptr;
}

} // namespace engine

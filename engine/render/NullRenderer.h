#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/RenderBackend.h"

namespace engine {

/// A renderer that draws nothing and records, per frame, what each camera would have drawn. Texture work
/// is done on the CPU, so render textures drawn into that way can be read back.
class NullRenderer : public RenderBackend {
public:
    /// What one camera pass drew.
    struct CameraRecord {
        int cameraId = 0;
        std::string name;
        bool overlay = false;
        std::uint32_t cullingMask = 0;
        /// The size of the target drawn into (a render texture's or the screen's).
        glm::ivec2 targetSize{0};
        bool toTexture = false;
        std::size_t meshDraws = 0;
        /// Instanced calls (one per batch) and the cubes they hold.
        std::size_t instancedDraws = 0;
        std::size_t instances = 0;
        std::size_t lineStrips = 0;
        std::size_t particles = 0;
        std::size_t uiQuads = 0;
        std::size_t uiTexts = 0;
        /// Whether the pass drew a shadow map first, from how many casters (meshes and cubes), over
        /// which distance and with which view of the light.
        bool shadowMap = false;
        std::size_t shadowCasters = 0;
        float shadowDistance = 0.0f;
        glm::mat4 shadowViewProjection{1.0f};
    };

    /// One frame's records, cameras in draw order.
    struct FrameRecord {
        std::vector<CameraRecord> cameras;
        std::size_t screenUiQuads = 0;
        std::size_t screenUiTexts = 0;
        glm::ivec2 screenSize{0};
    };

    void Render(const RenderFrame& frame, glm::ivec2 screenSize) override;
    /// The pixels texture work left in a render texture; none for the screen, which is not drawn.
    std::shared_ptr<Texture2D> ReadPixels(const RenderTexture* source = nullptr) override;

    const FrameRecord& LastFrame() const { return m_last; }
    std::uint64_t FrameCount() const { return m_frameCount; }
    /// The pass record of a camera in the last frame, or null when it was not drawn.
    const CameraRecord* FindCamera(int cameraId) const;

private:
    FrameRecord m_last;
    std::uint64_t m_frameCount = 0;
};

} // namespace engine

#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/Gl.h"

namespace engine {

/// GL names whose owners are gone, deleted at the next frame on the thread that owns the context
/// (resources may be destroyed anywhere, at any time).
struct GlGarbage {
    std::vector<GLuint> buffers;
    std::vector<GLuint> vertexArrays;
    std::vector<GLuint> textures;
    std::vector<GLuint> framebuffers;
    std::vector<GLuint> renderbuffers;

    void Flush();
};

/// The vertex layout of meshes and of streamed world geometry (lines, particles).
struct GlMeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    Color color = Color::White;
    glm::vec4 uv{0.0f};

    /// Points attributes 0..3 at the vertex buffer bound now.
    static void BindAttributes();
};

/// A mesh's positions with corners shared, for depth-only drawing: a cube shades 8 corners, not 24.
struct GlDepthMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    /// The arrays for instanced drawing, made on first use.
    GLuint instancedVertexArray = 0;
    std::vector<std::pair<std::size_t, std::size_t>> subMeshes;
    /// What the buffers hold, kept for placing many copies on the CPU.
    std::vector<glm::vec3> corners;
    std::vector<std::uint32_t> indices;
    /// The mesh revision the buffers hold; 0 before the first upload.
    std::uint64_t revision = 0;
};

/// A mesh's buffers.
struct GlMeshData : GpuResource {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    /// The arrays for instanced drawing (the mesh plus the renderer's instance buffer), made on first use.
    GLuint instancedVertexArray = 0;
    /// First index and index count of each submesh.
    std::vector<std::pair<std::size_t, std::size_t>> subMeshes;
    GlDepthMesh depth;
    std::weak_ptr<GlGarbage> garbage;
    ~GlMeshData() override;
};

/// A texture's GL texture.
struct GlTextureData : GpuResource {
    GLuint texture = 0;
    std::weak_ptr<GlGarbage> garbage;
    ~GlTextureData() override;
};

/// A render texture's framebuffer with its colour texture and depth buffer.
struct GlTargetData : GpuResource {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    std::weak_ptr<GlGarbage> garbage;
    ~GlTargetData() override;
};

/// Uploads meshes and textures on first use and again when their revision changes.
class GlResourceCache {
public:
    GlResourceCache();
    ~GlResourceCache();
    GlResourceCache(const GlResourceCache&) = delete;
    GlResourceCache& operator=(const GlResourceCache&) = delete;

    GlMeshData& Upload(const Mesh& mesh);
    /// Upload, plus the depth-only form of the mesh in its data's depth member.
    GlMeshData& UploadDepth(const Mesh& mesh);
    /// The GL texture to sample: a 2D texture's upload, a render texture's colour (created on demand),
    /// or plain white for none.
    GLuint Texture(const engine::Texture* texture);
    /// The framebuffer of a render texture, created (Create() is called) when needed; null, with an
    /// error, when the GPU refuses it.
    const GlTargetData* Target(RenderTexture& texture);
    /// Deletes what dropped resources left behind.
    void Flush() { m_garbage->Flush(); }

private:
    /// The slot's data when this cache made it; data of another context (an earlier window) is
    /// dropped so it is made again here.
    template <typename Data>
    Data* Own(const GpuSlot& slot) {
        auto* data = dynamic_cast<Data*>(slot.Get());
        if (data != nullptr &&
            (data->garbage.owner_before(m_garbage) || m_garbage.owner_before(data->garbage))) {
            slot.Reset();
            return nullptr;
        }
        return data;
    }
    void ApplySampling(const engine::Texture& texture) const;

    std::shared_ptr<GlGarbage> m_garbage = std::make_shared<GlGarbage>();
    GLuint m_white = 0;
};

} // namespace engine

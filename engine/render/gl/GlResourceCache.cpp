/*
 * Keeps GL copies of meshes, textures and render textures, building or refilling one when it is
 * asked for and the owner's revision differs from the uploaded one. The GL names live in data
 * objects held by each owner's Gpu() slot. When such an object dies, its destructor makes no GL
 * call but queues the names in the cache's garbage bin, and Flush deletes them later with the
 * context current. UploadDepth builds on Upload, and Texture hands render textures to Target.
 * Building or refilling changes GL bindings, so look resources up first and bind for drawing
 * afterwards.
 */
#include "engine/render/gl/GlResourceCache.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <unordered_map>

#include "engine/log/Log.h"

namespace engine {
namespace {

// A channel is used whole or not at all: with 4 vertices and 3 normals, all four vertices get the
// fallback. The result may refer to a temporary fallback, so callers must copy it within the same
// expression.
template <typename Value>
const Value& ChannelOr(const std::vector<Value>& channel, std::size_t count, std::size_t i,
                       const Value& fallback) {
    return channel.size() == count ? channel[i] : fallback;
}

} // namespace

// Needs the context current. Each list is skipped when empty.
void GlGarbage::Flush() {
    if (!buffers.empty()) {
        glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
    }
    if (!vertexArrays.empty()) {
        glDeleteVertexArrays(static_cast<GLsizei>(vertexArrays.size()), vertexArrays.data());
    }
    if (!textures.empty()) {
        glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
    }
    if (!framebuffers.empty()) {
        glDeleteFramebuffers(static_cast<GLsizei>(framebuffers.size()), framebuffers.data());
    }
    if (!renderbuffers.empty()) {
        glDeleteRenderbuffers(static_cast<GLsizei>(renderbuffers.size()), renderbuffers.data());
    }
    // GL may hand out a deleted name again, so a name left in a list would make the next Flush
    // delete someone else's object.
    buffers.clear();
    vertexArrays.clear();
    textures.clear();
    framebuffers.clear();
    renderbuffers.clear();
}

// The target vertex array and vertex buffer must both be bound: glVertexAttribPointer records the
// current GL_ARRAY_BUFFER in the current vertex array. Locations 0 to 3 are position, normal,
// colour and a four-component uv, which shader inputs have to match.
void GlMeshVertex::BindAttributes() {
    const auto stride = static_cast<GLsizei>(sizeof(GlMeshVertex));
    // With a buffer bound, GL takes this pointer argument as a byte offset into the buffer.
    const auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, offset(offsetof(GlMeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, offset(offsetof(GlMeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, offset(offsetof(GlMeshVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, offset(offsetof(GlMeshVertex, uv)));
}

// Once the bin no longer exists, nothing is queued. Upload generates the main array and both
// buffers together, so they go in untested; the instanced and depth names stay 0 until something
// needs them.
GlMeshData::~GlMeshData() {
    if (auto bin = garbage.lock()) {
        bin->vertexArrays.push_back(vertexArray);
        if (instancedVertexArray != 0) {
            bin->vertexArrays.push_back(instancedVertexArray);
        }
        bin->buffers.push_back(vertexBuffer);
        bin->buffers.push_back(indexBuffer);
        for (GLuint array : {depth.vertexArray, depth.instancedVertexArray}) {
            if (array != 0) {
                bin->vertexArrays.push_back(array);
            }
        }
        for (GLuint buffer : {depth.vertexBuffer, depth.indexBuffer}) {
            if (buffer != 0) {
                bin->buffers.push_back(buffer);
            }
        }
    }
}

GlTextureData::~GlTextureData() {
    if (auto bin = garbage.lock()) {
        bin->textures.push_back(texture);
    }
}

// The colour attachment is a texture and the depth attachment a renderbuffer, so they go to
// different lists. Depth is 0 for a target made without depth bits.
GlTargetData::~GlTargetData() {
    if (auto bin = garbage.lock()) {
        bin->framebuffers.push_back(framebuffer);
        bin->textures.push_back(color);
        if (depth != 0) {
            bin->renderbuffers.push_back(depth);
        }
    }
}

// Makes the 1x1 opaque white texture that stands in where there is no usable texture; multiplying
// by it changes nothing.
GlResourceCache::GlResourceCache() {
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and without them this single-level texture
    // would be incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The bin is still alive while this body runs, so names queued so far are deleted here. The
// context must be current.
GlResourceCache::~GlResourceCache() {
    glDeleteTextures(1, &m_white);
    m_garbage->Flush();
}

// The first call creates the GL objects; later revisions refill the same buffers, so vertex arrays
// that refer to them stay valid.
GlMeshData& GlResourceCache::Upload(const Mesh& mesh) {
    auto* data = Own<GlMeshData>(mesh.Gpu());
    if (data != nullptr && mesh.Gpu().UploadedRevision() == mesh.Revision()) {
        return *data;
    }
    if (data == nullptr) {
        auto created = std::make_unique<GlMeshData>();
        created->garbage = m_garbage;
        glGenVertexArrays(1, &created->vertexArray);
        glGenBuffers(1, &created->vertexBuffer);
        glGenBuffers(1, &created->indexBuffer);
        glBindVertexArray(created->vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, created->vertexBuffer);
        GlMeshVertex::BindAttributes();
        // The index buffer binding belongs to the vertex array, so it has to be made while that
        // array is bound. Later refills then reach it by binding the array alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, created->indexBuffer);
        glBindVertexArray(0);
        // Taken before the move below empties the unique_ptr.
        data = created.get();
        mesh.Gpu().Set(std::move(created), 0);
    }
    const std::size_t count = mesh.Vertices().size();
    std::vector<GlMeshVertex> vertices(count);
    for (std::size_t i = 0; i < count; ++i) {
        vertices[i].position = mesh.Vertices()[i];
        vertices[i].normal = ChannelOr(mesh.Normals(), count, i, glm::vec3(0.0f, 1.0f, 0.0f));
        vertices[i].color = ChannelOr(mesh.Colors(), count, i, Color::White);
        vertices[i].uv = ChannelOr(mesh.Uvs(0), count, i, glm::vec4(0.0f));
    }
    std::vector<std::uint32_t> indices;
    data->subMeshes.clear();
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& triangles = mesh.Triangles(s);
        // Submeshes share one index buffer, each as a pair of first index and index count.
        // Submeshes of 6 and 3 indices give (0, 6) and (6, 3).
        data->subMeshes.emplace_back(indices.size(), triangles.size());
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    glBindVertexArray(data->vertexArray);
    // Unlike the index buffer, GL_ARRAY_BUFFER is not part of the vertex array and must be bound
    // again before filling.
    glBindBuffer(GL_ARRAY_BUFFER, data->vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlMeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    mesh.Gpu().SetRevision(mesh.Revision());
    return *data;
}

// Adds a position-only copy of the mesh with shared corners. It has its own revision, so the work
// is done only for meshes asked for this way, and again only after they change.
GlMeshData& GlResourceCache::UploadDepth(const Mesh& mesh) {
    GlMeshData& data = Upload(mesh);
    GlDepthMesh& depth = data.depth;
    if (depth.revision == mesh.Revision()) {
        return data;
    }
    if (depth.vertexArray == 0) {
        glGenVertexArrays(1, &depth.vertexArray);
        glGenBuffers(1, &depth.vertexBuffer);
        glGenBuffers(1, &depth.indexBuffer);
        glBindVertexArray(depth.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, depth.vertexBuffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, depth.indexBuffer);
        glBindVertexArray(0);
    }
    // Corners at the same position become one vertex.
    const auto key = [](const glm::vec3& p) {
        // Hashes the raw bits of the three floats, with memcpy as the well-defined way to read
        // them. Since 0.0 and -0.0 differ in bits, they normally hash apart and stay separate
        // corners.
        std::uint64_t hash = 1469598103934665603ull;
        for (int axis = 0; axis < 3; ++axis) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &p[axis], sizeof(bits));
            hash = (hash ^ bits) * 1099511628211ull;
        }
        return hash;
    };
    // Different positions can share a hash, so each candidate is also compared by value below.
    std::unordered_multimap<std::uint64_t, std::uint32_t> seen;
    std::vector<glm::vec3>& corners = depth.corners;
    corners.clear();
    std::vector<std::uint32_t> remap(mesh.Vertices().size());
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
        const glm::vec3& position = mesh.Vertices()[i];
        const std::uint64_t hash = key(position);
        // The index a new corner would get, which doubles as the mark for "not found". Positions
        // A, B, A give corners A, B and remap 0, 1, 0.
        std::uint32_t found = static_cast<std::uint32_t>(corners.size());
        for (auto [it, end] = seen.equal_range(hash); it != end; ++it) {
            if (corners[it->second] == position) {
                found = it->second;
                break;
            }
        }
        if (found == corners.size()) {
            seen.emplace(hash, found);
            corners.push_back(position);
        }
        remap[i] = found;
    }
    std::vector<std::uint32_t>& indices = depth.indices;
    indices.clear();
    depth.subMeshes.clear();
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& triangles = mesh.Triangles(s);
        // Every source index yields exactly one remapped index, so these ranges equal the ones
        // from Upload and a submesh number selects the same triangles in both.
        depth.subMeshes.emplace_back(indices.size(), triangles.size());
        for (std::uint32_t index : triangles) {
            // An index past the vertices becomes corner 0 instead of being dropped, which keeps
            // the range counts right.
            indices.push_back(index < remap.size() ? remap[index] : 0);
        }
    }
    glBindVertexArray(depth.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, depth.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(glm::vec3)), corners.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    depth.revision = mesh.Revision();
    return data;
}

// Acts on whichever texture is bound to GL_TEXTURE_2D. Neither filter uses mipmaps, so level 0
// alone makes the texture complete.
void GlResourceCache::ApplySampling(const engine::Texture& texture) const {
    const GLint filter = texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Returns a name to bind, never 0 for null: that gives the white texture. An up-to-date image
// returns without being bound, while an upload leaves it bound on the active unit, so callers
// should not rely on the binding.
GLuint GlResourceCache::Texture(const engine::Texture* texture) {
    if (texture == nullptr) {
        return m_white;
    }
    if (const auto* image = dynamic_cast<const Texture2D*>(texture)) {
        auto* data = Own<GlTextureData>(image->Gpu());
        if (data != nullptr && image->Gpu().UploadedRevision() == image->Revision()) {
            return data->texture;
        }
        if (data == nullptr) {
            auto created = std::make_unique<GlTextureData>();
            created->garbage = m_garbage;
            glGenTextures(1, &created->texture);
            data = created.get();
            image->Gpu().Set(std::move(created), 0);
        }
        glBindTexture(GL_TEXTURE_2D, data->texture);
        // Rows are read without padding, so an image 3 pixels wide takes 12 bytes a row. The
        // setting stays in force for later uploads.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->Width(), image->Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image->Pixels().data());
        ApplySampling(*image);
        image->Gpu().SetRevision(image->Revision());
        return data->texture;
    }
    if (const auto* target = dynamic_cast<const RenderTexture*>(texture)) {
        // Sampling a render texture that was never drawn gives its cleared (transparent) colour.
        const GlTargetData* data = Target(const_cast<RenderTexture&>(*target));
        return data != nullptr ? data->color : m_white;
    }
    return m_white;
}

// Null when the texture cannot be created or GL rejects the framebuffer. A new revision gets a
// whole new set of GL objects instead of a resize. Building one leaves framebuffer 0 bound and the
// scissor test off, so a caller in the middle of a pass has to restore its own state.
const GlTargetData* GlResourceCache::Target(RenderTexture& texture) {
    auto* data = Own<GlTargetData>(texture.Gpu());
    if (data != nullptr && texture.Gpu().UploadedRevision() == texture.Revision()) {
        return data;
    }
    if (!texture.IsCreated() && !texture.Create()) {
        return nullptr;
    }
    auto created = std::make_unique<GlTargetData>();
    created->garbage = m_garbage;
    glGenFramebuffers(1, &created->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, created->framebuffer);
    glGenTextures(1, &created->color);
    glBindTexture(GL_TEXTURE_2D, created->color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    ApplySampling(texture);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, created->color, 0);
    // Any positive depth bit count gets the same 24-bit depth and 8-bit stencil format; asking for
    // 16 still gives 24.
    if (texture.DepthBits() > 0) {
        glGenRenderbuffers(1, &created->depth);
        glBindRenderbuffer(GL_RENDERBUFFER, created->depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture.Width(), texture.Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  created->depth);
    }
    // Has to be read while the new framebuffer is bound; the result is tested after unbinding so
    // that both outcomes leave framebuffer 0 bound.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // glClear obeys the scissor rectangle, and the storage above starts undefined, so a leftover
    // scissor would leave part of the colour unset.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("GlResourceCache::Target: render texture '" + texture.name + "' of " +
                   std::to_string(texture.Width()) + "x" + std::to_string(texture.Height()) +
                   " is not drawable (status " + std::to_string(status) + ")");
        // Leaving here destroys the new data, which queues its names for deletion. Nothing was
        // stored, so the next call tries again.
        return nullptr;
    }
    data = created.get();
    // The revision is read only now, after any Create() above, so the stored number matches the
    // texture as built.
    texture.Gpu().Set(std::move(created), texture.Revision());
    return data;
}

} // namespace engine

/*
 * Projects vertices from above onto a world rectangle to get texture coordinates, without
 * clamping: with rect.x = 10 and width 20, world x 15 gives 0.25 and world x 40 gives 1.5.
 */
#include "techart/mesh/UVRectMapper.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"

namespace techart {

void UVRectMapper::Map(const engine::Transform& transform, engine::Mesh& mesh, const engine::Rect& rect) {
    if (!(rect.width != 0.0f && rect.height != 0.0f)) {
        engine::Log::Error("UVRectMapper: Map: the rect of '" + mesh.name + "' has no area");
        return;
    }
    const std::vector<glm::vec3>& vertices = mesh.Vertices();
    std::vector<glm::vec4> uvs = mesh.Uvs(0);
    // The mesh may have fewer coordinates than vertices; each entry is overwritten below.
    uvs.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3 world = transform.TransformPoint(vertices[i]);
        uvs[i] = {(world.x - rect.x) / rect.width, (world.z - rect.y) / rect.height, 0.0f, 0.0f};
    }
    mesh.SetUvs(0, std::move(uvs));
}

} // namespace techart

/*
 * Joins the texture coordinates of a list of objects into one set, shrinking each object's
 * coordinates into its own grid cell. Coordinates between 0 and 1 stay inside the cell.
 */
#include "techart/mesh/UVBatcher.h"

#include <cmath>

#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace techart {

void UVBatcher::Batch(engine::Mesh& mesh, const std::vector<engine::GameObject*>& gos, int index) {
    const int n = static_cast<int>(gos.size());
    if (n == 0) {
        return;
    }
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    // Five objects give 3 columns and 2 rows. Object 4 then sits in column 1, row 1, so its (1, 1)
    // becomes (1/3 + 1/3, 1/2 + 1/2) = (2/3, 1).
    const int rows = static_cast<int>(std::ceil(1.0f / static_cast<float>(columns) * static_cast<float>(n)));
    const float width = static_cast<float>(columns);
    const float height = static_cast<float>(rows);
    std::vector<glm::vec4> joined;
    for (int i = 0; i < n; ++i) {
        const auto* filter = gos[static_cast<std::size_t>(i)] != nullptr
                                 ? gos[static_cast<std::size_t>(i)]->GetComponent<engine::MeshFilter>()
                                 : nullptr;
        if (filter == nullptr || !filter->SharedMesh()) {
            // An object without a mesh adds no coordinates, but its cell stays empty because the
            // offsets follow i.
            continue;
        }
        const float offsetX = static_cast<float>(i % columns) / width;
        const float offsetY = static_cast<float>(i / columns) / height;
        for (const glm::vec4& uv : filter->SharedMesh()->Uvs(index)) {
            joined.emplace_back(uv.x / width + offsetX, uv.y / height + offsetY, 0.0f, 0.0f);
        }
    }
    mesh.SetUvs(index, std::move(joined));
}

} // namespace techart

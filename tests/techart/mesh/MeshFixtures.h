/*
 * Builds the small meshes, objects and materials that the mesh tests batch and split, with values
 * that can be computed from a vertex's index.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace techartfixtures {

/// A mesh of `vertices` points (rounded down to whole triangles) in a row along x, one triangle per
/// three, normals up, uv (i, 1).
inline std::shared_ptr<engine::Mesh> RowMesh(int vertices) {
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<glm::vec3> points;
    std::vector<glm::vec4> uvs;
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i < vertices; ++i) {
        // x repeats 0, 1, 2 and y grows by 0.001 per group of three, so vertex 4 is at (1, 0.001,
        // 0). The three points of a triangle share one y and enclose no area, so tests can rely on
        // counts and positions but not on a face's shape.
        points.emplace_back(static_cast<float>(i % 3), static_cast<float>(i / 3) * 0.001f, 0.0f);
        uvs.emplace_back(static_cast<float>(i % 2), 1.0f, 0.0f, 0.0f);
    }
    // One or two points left over stay in the mesh without a triangle: 100 vertices give 33
    // triangles and vertex 99 is not referenced.
    for (int i = 0; i + 2 < vertices; i += 3) {
        triangles.insert(triangles.end(), {static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i + 1),
                                           static_cast<std::uint32_t>(i + 2)});
    }
    mesh->SetVertices(std::move(points));
    mesh->SetNormals(std::vector<glm::vec3>(static_cast<std::size_t>(vertices), glm::vec3(0.0f, 1.0f, 0.0f)));
    mesh->SetUvs(0, std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

/// An object drawing the mesh with the material.
inline engine::GameObject* MeshObject(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                                      std::shared_ptr<engine::Material> material,
                                      engine::Transform* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    // The material may be null, which gives a renderer with an empty slot.
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

inline std::shared_ptr<engine::Material> NamedMaterial(const std::string& name) {
    auto material = std::make_shared<engine::Material>("Lit/VertexColor");
    // Batchers put this name into their output names, as in patch-0-Stone-0.
    material->name = name;
    return material;
}

} // namespace techartfixtures

#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace testsupport {

/// What window tests of fighters stand in: a sky-blue main camera looking at the target, a sun, and a
/// green ground box whose top is at y = 0, of the given size.
inline engine::Camera* MeadowScene(const glm::vec3& cameraAt, const glm::vec3& lookAt, float fieldOfView,
                                   const glm::vec3& groundSize) {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->GetGameObject().SetTag(engine::Camera::kMainCameraTag);
    camera->Settings().backgroundColor = engine::Color(0.49f, 0.78f, 0.94f, 1.0f);
    camera->SetFieldOfView(fieldOfView);
    camera->GetTransform().SetPosition(cameraAt);
    camera->GetTransform().LookAt(lookAt);
    engine::GameObject::Create("Sun")->AddComponent<engine::Light>()->GetTransform().SetEulerAngles(
        {50, -30, 0});
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->GetTransform().SetPosition({0, -0.5f * groundSize.y, 0});
    ground->GetTransform().SetLocalScale(groundSize);
    ground->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        std::make_shared<engine::Mesh>(engine::Mesh::Cube()));
    auto material = std::make_shared<engine::Material>("Lit/VertexColor");
    material->SetColor("_BaseColor", engine::Color(0.55f, 0.83f, 0.42f, 1.0f));
    ground->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return camera;
}

} // namespace testsupport

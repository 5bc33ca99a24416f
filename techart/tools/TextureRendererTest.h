#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/AssetReference.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/textures/TextureGenerator.h"
#include "techart/textures/TextureRenderer.h"
#include "techart/tools/ExtendedBehaviour.h"

namespace techart {

/// Test rig for texture stamping: a texture renderer over rect (x, y, width, height in world x and z)
/// shown on the renderer's own material, with the filter's mesh mapped onto the rect from above.
/// "Render" stamps the generator's texture at pos, scale wide, tinted; "Clear" clears to the background.
class TextureRendererTest : public ExtendedBehaviour {
public:
    TextureRendererTest();

    void SetPos(const glm::vec2& newPos) { pos = newPos; }
    /// Null until the rig has set up.
    TextureRenderer* Renderer() const { return tr.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine SetUp();
    void Render();
    void Clear();

    engine::AssetReference rendererProps;
    int resolution = 256;
    engine::Color backgroundColor = engine::Color::White;
    glm::vec4 rect{-5.0f, -5.0f, 10.0f, 10.0f};
    engine::Handle<TextureGenerator> tex;
    engine::Color color = engine::Color::White;
    glm::vec2 pos{0.0f};
    float scale = 1.0f;
    engine::Handle<engine::MeshRenderer> renderer;
    engine::Handle<engine::MeshFilter> filter;
    std::unique_ptr<TextureRenderer> tr;

    static const engine::FieldRegistration<TextureRendererTest> s_fields;
};

} // namespace techart

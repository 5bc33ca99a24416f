/*
 * Stamps generated textures into a texture renderer that a scene object displays. Start launches
 * SetUp as a routine, which may wait for an asset before it creates tr; until then Render logs an
 * error and Clear does nothing. Afterwards both work on tr with the field values of the moment,
 * and OnDestroy disposes of it.
 */
#include "techart/tools/TextureRendererTest.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "techart/mesh/UVRectMapper.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<TextureRendererTest>("TextureRendererTest").Base<ExtendedBehaviour>();

const engine::FieldRegistration<TextureRendererTest> TextureRendererTest::s_fields =
    engine::FieldRegistration<TextureRendererTest>()
        .Field("rendererProps", &TextureRendererTest::rendererProps)
        .Field("resolution", &TextureRendererTest::resolution)
        .Field("backgroundColor", &TextureRendererTest::backgroundColor)
        .Field("rect", &TextureRendererTest::rect)
        .Field("tex", &TextureRendererTest::tex)
        .Field("color", &TextureRendererTest::color)
        .Field("pos", &TextureRendererTest::pos)
        .Field("scale", &TextureRendererTest::scale)
        .Field("renderer", &TextureRendererTest::renderer)
        .Field("filter", &TextureRendererTest::filter);

TextureRendererTest::TextureRendererTest() {
    AddMenuCommand("Render", [this] { Render(); });
    AddMenuCommand("Clear", [this] { Clear(); });
}

void TextureRendererTest::Start() {
    StartRoutine(SetUp());
}

engine::Routine TextureRendererTest::SetUp() {
    // Starts as a default object, so an unset reference or a failed load still leaves properties
    // to build the renderer from.
    auto props = std::make_shared<TextureRendererProps>();
    if (rendererProps.RuntimeKeyIsValid()) {
        auto load = rendererProps.LoadAssetAsync<TextureRendererProps>();
        co_await load;
        if (load.Result()) {
            props = load.Result();
        } else {
            engine::Log::Error("TextureRendererTest: '" + Name() + "' cannot load " +
                               rendererProps.ToString() + "; it stamps with the default shader");
        }
    }
    // The default rect (-5, -5, 10, 10) covers -5 to 5 in both world x and z.
    const engine::Rect area(rect.x, rect.y, rect.z, rect.w);
    tr = std::make_unique<TextureRenderer>(area, *props, resolution);
    // Cleared before the material gets the texture, so the background is in place when it is first
    // shown.
    tr->Clear(backgroundColor);
    // Without a renderer the mesh mapping is skipped too, since it needs the renderer's transform.
    if (engine::MeshRenderer* shown = renderer.Get()) {
        if (engine::Material* material = shown->GetMaterial()) {
            material->SetTexture("_MainTex", tr->Texture());
        }
        // The rig's own copy of the mesh takes the mapping, not the shared one.
        if (engine::MeshFilter* mapped = filter.Get(); mapped != nullptr && mapped->SharedMesh()) {
            auto own = std::make_shared<engine::Mesh>(*mapped->SharedMesh());
            UVRectMapper::Map(shown->GetTransform(), *own, area);
            mapped->SetSharedMesh(own);
        }
    }
}

void TextureRendererTest::Render() {
    if (!tr || !tex) {
        engine::Log::Error("TextureRendererTest: Render: '" + Name() + "' is not set up or has no texture");
        return;
    }
    std::shared_ptr<engine::Texture2D> stamp = tex->Texture();
    // Generates only when the generator has no texture yet. If that yields none either, nothing is
    // stamped.
    if (!stamp) {
        stamp = tex->Generate();
    }
    if (stamp) {
        tr->Render(stamp, pos, scale, color);
    }
}

void TextureRendererTest::Clear() {
    if (tr) {
        tr->Clear(backgroundColor);
    }
}

void TextureRendererTest::OnDestroy() {
    if (tr) {
        tr->Dispose();
    }
}

} // namespace techart

/*
 * Checks how AppendUi turns a hierarchy of canvases, images and texts into the UI passes of a
 * RenderFrame. The tests build the hierarchy with the fixture's helpers, call Frame() and read the
 * resulting passes, items and clip rects as plain data, so no window is needed. The builder, fonts
 * and sprites are fixture members: layout caches and once-only warnings carry over from one
 * Frame() call to the next within a test, and several tests call it repeatedly to see that. Since
 * gtest makes a new fixture object for each test, nothing carries over between tests.
 */
#include "engine/render/UiPassBuilder.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/UiGeometry.h"
#include "engine/ui/FontTextMeasurer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

/// An image that makes its own geometry: its rect with the top corners red, or nothing at all.
class MeshImage : public engine::Image {
public:
    // When set, PopulateMesh still returns true but adds no vertices, which is how a graphic says
    // that it has nothing to draw.
    bool invisible = false;

    // Returning true hands over the vertices as the graphic's own mesh, even when the list is
    // empty. The builder must then make no item, rather than fall back to a plain quad.
    bool PopulateMesh(std::vector<engine::UiMeshVertex>& vertices) const override {
        if (invisible) {
            return true;
        }
        AddRectMesh(vertices);
        for (engine::UiMeshVertex& vertex : vertices) {
            // Texture v runs upwards here, so v above 0.5 picks the top corners. The bottom ones
            // keep the colour given with SetColor.
            if (vertex.uv.y > 0.5f) {
                vertex.color = engine::Color::Red;
            }
        }
        return true;
    }
};

/// A 1080 x 1920 UI drawn on a 540 x 960 screen, so every UI pixel is half a screen pixel.
class UiPassBuilderTest : public uitest::UiFixture {
protected:
    UiPassBuilderTest() {
        m_fonts.AddDefaultFaces();
        m_render.SetScreenSize({540, 960});
    }

    // Builds the frame in two steps: the render system fills in its part first, then the builder
    // appends the UI to the same frame. Each call goes through the whole hierarchy again, so
    // changes made between two calls show up in the second.
    engine::RenderFrame Frame() {
        engine::RenderFrame frame;
        m_render.BuildFrame(frame);
        m_builder.AppendUi(frame, m_fonts, m_sprites);
        return frame;
    }

    static engine::Text& MakeText(const std::string& name, engine::Transform& parent,
                                  const std::string& text) {
        auto* label = MakeRect(name, parent, {300, 60}).GetGameObject().AddComponent<engine::Text>();
        label->SetText(text);
        label->SetFontSize(40);
        return *label;
    }

    // Counts the texts when texts is true and all other items when it is false, by comparing "is a
    // UiText" with the flag.
    static std::size_t Count(const engine::UiPass& pass, bool texts) {
        std::size_t count = 0;
        for (const engine::UiItem& item : pass.items) {
            count += std::holds_alternative<engine::UiText>(item) == texts ? 1 : 0;
        }
        return count;
    }

    // Bound to the system inside the fixture's engine, which the base class has already built when
    // this initialiser runs.
    engine::RenderSystem& m_render = m_engine.System<engine::RenderSystem>();
    engine::FontLibrary m_fonts;
    engine::SpriteRegistry m_sprites;
    engine::UiPassBuilder m_builder;
};

// The canvases are made in the order 10, -2, 0, so passes left in creation order would fail the
// checks. Sorted, they come out as Hud (-2), World (0) and Popup (10).
TEST_F(UiPassBuilderTest, CanvasesBecomePassesInSortingOrderOverTheScreenOrTheirCamera) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::Canvas& popup = MakeCanvas("Popup", 10);
    MakeImage("Dim", popup.GetTransform());
    MakeText("Message", popup.GetTransform(), "Ready?");
    MakeText("Hint", popup.GetTransform(), "Tap");
    engine::Canvas& hud = MakeCanvas("Hud", -2);
    MakeImage("Bar", hud.GetTransform());
    engine::Canvas& world = MakeCanvas("World", 0);
    // The mode and the camera together tie this canvas to the camera. Its pass then carries the
    // camera's id, where the two screen canvases have -1.
    world.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    world.SetWorldCamera(camera);
    MakeImage("Marker", world.GetTransform());

    const engine::RenderFrame frame = Frame();
    ASSERT_EQ(frame.ui.size(), 3u);
    EXPECT_EQ(frame.ui[0].cameraId, -1);
    EXPECT_EQ(Count(frame.ui[0], false), 1u) << "the hud, sorting lowest, comes first";
    EXPECT_EQ(frame.ui[1].cameraId, camera->Id());
    EXPECT_EQ(frame.ui[2].cameraId, -1);
    EXPECT_EQ(Count(frame.ui[2], false), 1u);
    EXPECT_EQ(Count(frame.ui[2], true), 2u);

    engine::NullRenderer renderer;
    // The renderer books the quads by target: Bar and Dim count for the screen, while Marker
    // counts for the camera alone. That gives 2 screen quads and 1 camera quad from three images.
    renderer.Render(frame, {540, 960});
    EXPECT_EQ(renderer.LastFrame().screenUiQuads, 2u);
    EXPECT_EQ(renderer.LastFrame().screenUiTexts, 2u);
    ASSERT_NE(renderer.FindCamera(camera->Id()), nullptr);
    EXPECT_EQ(renderer.FindCamera(camera->Id())->uiQuads, 1u);
}

TEST_F(UiPassBuilderTest, ItemsLandInScreenPixelsWithSpritesFillsAndClips) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Image& viewport = MakeImage("Viewport", canvas.GetTransform(), {200, 100});
    viewport.GetGameObject().AddComponent<engine::RectMask2D>();
    // Larger than the 200 x 100 viewport on purpose, so the item needs the mask's clip rect to
    // stay inside it.
    engine::Image& timer = MakeImage("Timer", viewport.GetTransform(), {400, 400});
    timer.SetSprite(std::string(engine::SpriteRegistry::kCircle), {128, 128});
    timer.SetType(engine::ImageType::Filled);
    timer.SetFillMethod(engine::FillMethod::Radial90);
    timer.SetFillOrigin(2);
    timer.SetFillAmount(0.25f);
    // Names a sprite that the registry does not know. The image must still be drawn, with the
    // white texture in place of the missing one.
    MakeImage("Missing", canvas.GetTransform()).SetSprite("ui/none", {10, 10});

    // Must exist before the first Frame(), because the warning about the unknown sprite is logged
    // while the items are built.
    engine::LogCapture capture;
    const engine::RenderFrame frame = Frame();
    // A second frame from the same builder and registry, made just to show that the warning is not
    // repeated.
    Frame();
    ASSERT_EQ(frame.ui.size(), 1u);
    const engine::UiPass& pass = frame.ui[0];
    // Items follow the hierarchy depth first: Viewport, then its child Timer, then Viewport's
    // sibling Missing. The indices below rely on that order.
    ASSERT_EQ(pass.items.size(), 3u);
    const auto& plain = std::get<engine::UiQuad>(pass.items[0]);
    EXPECT_EQ(plain.texture, m_sprites.White().texture.get()) << "no sprite draws white";
    // A clip of -1 means unclipped. The mask sits on this very object but cuts its children, not
    // its own image.
    EXPECT_EQ(plain.clip, -1);
    // The viewport is centred on the 1080 wide canvas, so its left edge is 540 - 100 = 440 UI
    // pixels, or 220 on the screen.
    EXPECT_FLOAT_EQ(plain.rect.x, 220.0f);
    EXPECT_FLOAT_EQ(plain.rect.width, 100.0f);

    const auto& filled = std::get<engine::UiQuad>(pass.items[1]);
    EXPECT_EQ(filled.texture, m_sprites.FindSprite(engine::SpriteRegistry::kCircle)->texture.get());
    EXPECT_EQ(filled.fill, engine::UiFillMethod::Radial90);
    EXPECT_EQ(filled.fillOrigin, 2);
    EXPECT_FLOAT_EQ(filled.fillAmount, 0.25f);
    // The clip is an index into the pass's clipRects. Asserting it here keeps the lookup on the
    // next line in range.
    ASSERT_EQ(filled.clip, 0);
    const engine::Rect clip = pass.clipRects[0];
    EXPECT_FLOAT_EQ(clip.x, 220.0f);
    // Vertically the viewport runs from 960 - 50 = 910 to 1010 UI pixels, which halves to 455 and
    // a height of 50.
    EXPECT_FLOAT_EQ(clip.y, 455.0f);
    EXPECT_FLOAT_EQ(clip.width, 100.0f);
    EXPECT_FLOAT_EQ(clip.height, 50.0f);

    const auto& missing = std::get<engine::UiQuad>(pass.items[2]);
    EXPECT_EQ(missing.texture, m_sprites.White().texture.get());
    int warnings = 0;
    for (const engine::LogEntry& entry : capture.Entries()) {
        warnings += entry.message.find("ui/none") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1) << "an unknown sprite is reported once, not every frame";
}

TEST_F(UiPassBuilderTest, GraphicsDrawTheirOwnTrianglesOrNothing) {
    engine::Canvas& canvas = MakeCanvas();
    auto* shaded =
        MakeRect("Shaded", canvas.GetTransform(), {200, 100}).GetGameObject().AddComponent<MeshImage>();
    shaded->SetColor(engine::Color::Blue);
    MakeRect("Hidden", canvas.GetTransform()).GetGameObject().AddComponent<MeshImage>()->invisible = true;

    const engine::RenderFrame frame = Frame();
    ASSERT_EQ(frame.ui.size(), 1u);
    ASSERT_EQ(frame.ui[0].items.size(), 1u) << "a graphic with no triangles draws nothing";
    const auto& quad = std::get<engine::UiQuad>(frame.ui[0].items[0]);
    // Two triangles of three vertices each, with no index list. Corner 0 is the bottom left, 1 the
    // top left and 2 the top right.
    ASSERT_EQ(quad.mesh.size(), 6u);
    // The rect runs 440..640 by 910..1010 in UI pixels: half that on the screen.
    EXPECT_EQ(quad.mesh[0].position, glm::vec2(220.0f, 455.0f));
    EXPECT_EQ(quad.mesh[2].position, glm::vec2(320.0f, 505.0f));
    EXPECT_EQ(quad.mesh[0].color, engine::Color::Blue);
    EXPECT_EQ(quad.mesh[1].color, engine::Color::Red);

    std::vector<engine::UiVertex> triangles;
    // A quad with its own mesh expands to that mesh's vertices, in the same order and with their
    // colours and texture coordinates kept, so index 2 is still the red top right corner.
    engine::AppendUiQuad(quad, triangles);
    ASSERT_EQ(triangles.size(), 6u);
    EXPECT_EQ(triangles[2].color, engine::Color::Red);
    EXPECT_EQ(triangles[2].uv, glm::vec2(1.0f, 1.0f));
}

TEST_F(UiPassBuilderTest, SteadyTextIsLaidOutOnceAndMeasuredWithTheFonts) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Text& score = MakeText("Score", canvas.GetTransform(), "Score 10");
    MakeText("Title", canvas.GetTransform(), "关卡 1");

    engine::RenderFrame first = Frame();
    EXPECT_NE(dynamic_cast<const engine::FontTextMeasurer*>(&m_ui->GetTextMeasurer()), nullptr);
    // LayoutsBuilt() covers the latest AppendUi alone, not a running total: it reads 2 for the two
    // new texts, then 0, then 1.
    EXPECT_EQ(m_builder.LayoutsBuilt(), 2u);
    const auto& title = std::get<engine::UiText>(first.ui[0].items[1]);
    ASSERT_NE(title.layout, nullptr);
    EXPECT_GT(title.layout->Width(), 0.0f);
    // The 60 unit box is 30 pixels high on the screen and centred at 960 / 2 = 480. With y
    // pointing up its top edge is at 495.
    EXPECT_NEAR(title.topLeft.y, 480.0f + 15.0f, 0.01f)
        << "the top of a 30 px high box centred on the screen";

    Frame();
    EXPECT_EQ(m_builder.LayoutsBuilt(), 0u) << "nothing changed, nothing laid out";
    score.SetText("Score 20");
    Frame();
    EXPECT_EQ(m_builder.LayoutsBuilt(), 1u);
    // The cache now holds "Score 10", "Score 20" and the title. The old layout goes in the next
    // frame, which no longer uses it, leaving 2.
    EXPECT_EQ(m_builder.CachedLayoutCount(), 3u) << "the old score stays until its frame is drawn";
    Frame();
    EXPECT_EQ(m_builder.CachedLayoutCount(), 2u);
}

} // namespace

namespace {

// A rotated image is described by its unrotated rect plus an angle in radians. At 90 degrees the
// bounds of the 200 x 40 image would be 20 x 100 on the screen, while the item must keep 100 x 20.
TEST_F(UiPassBuilderTest, ATurnedImageKeepsItsSizeAndTurn) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Image& handle = MakeImage("Handle", canvas.GetTransform(), {200, 40});
    handle.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    MakeImage("Plain", canvas.GetTransform(), {200, 40});

    const engine::RenderFrame frame = Frame();
    ASSERT_EQ(frame.ui.size(), 1u);
    const auto& turned = std::get<engine::UiQuad>(frame.ui[0].items[0]);
    EXPECT_NEAR(turned.rotation, 1.5707963f, 1e-4f);
    EXPECT_NEAR(turned.rect.width, 100.0f, 1e-3f) << "its own width, not its bounds";
    EXPECT_NEAR(turned.rect.height, 20.0f, 1e-3f);
    const auto& unturned = std::get<engine::UiQuad>(frame.ui[0].items[1]);
    EXPECT_FLOAT_EQ(unturned.rotation, 0.0f);
}

TEST_F(UiPassBuilderTest, ImagesCarryTheirMaterialAndACopyTouchesOneImageOnly) {
    engine::Canvas& canvas = MakeCanvas("Strip", 0);
    auto gradient = std::make_shared<engine::Material>("Gradient");
    gradient->SetInt("_Colors", 2);
    engine::Image& plain = MakeImage("Plain", canvas.GetTransform());
    engine::Image& a = MakeImage("A", canvas.GetTransform());
    engine::Image& b = MakeImage("B", canvas.GetTransform());
    a.SetSharedMaterial(gradient);
    b.SetSharedMaterial(gradient);
    // The first GetMaterial() on an image with a shared material makes a copy that belongs to this
    // image, and later calls return the same one. Changing "_Colors" to 3 therefore leaves the
    // shared gradient, and with it image A, at 2.
    engine::Material* own = b.GetMaterial();
    own->SetInt("_Colors", 3);
    EXPECT_EQ(own->ShaderName(), "Gradient");
    EXPECT_EQ(b.GetMaterial(), own) << "the copy is made once";
    EXPECT_EQ(gradient->GetInt("_Colors"), 2);

    // Taken before plain.GetMaterial() is called at the end. That call gives the image a material
    // of its own, and the first item is expected to have none.
    const engine::RenderFrame frame = Frame();
    ASSERT_EQ(frame.ui.size(), 1u);
    // Compared by address: the items hold raw pointers to the very materials of the images, so
    // those must outlive the frame.
    std::vector<const engine::Material*> materials;
    for (const engine::UiItem& item : frame.ui[0].items) {
        materials.push_back(std::get<engine::UiQuad>(item).material);
    }
    EXPECT_EQ(materials, (std::vector<const engine::Material*>{nullptr, gradient.get(), own}));
    // A graphic without a material gets a plain UI copy of its own.
    EXPECT_EQ(plain.GetMaterial()->ShaderName(), "UI/Sprite");
}

} // namespace

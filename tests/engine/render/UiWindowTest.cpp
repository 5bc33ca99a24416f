/*
 * Draws UI through the OpenGL renderer into a real window and checks the pixels read back from it.
 * SetUp opens the window, starts the renderer and gives the UI and render systems the same size;
 * each test then lays out a canvas, calls Draw() once and samples points worked out by hand from
 * the layout. Those points are in screen pixels with y pointing up, at half the canvas units. On a
 * machine where no window can be opened, the tests are skipped instead of failing.
 */
#include <gtest/gtest.h>

#include "engine/platform/Window.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/UiPassBuilder.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/PixelChecks.h"
#include "tests/engine/render/TestWindow.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// Each part of the scene has a colour of its own, so one pixel is enough to tell which part was
// drawn there.
const engine::Color kBackground{0.08f, 0.09f, 0.13f, 1.0f};
const engine::Color kPanel{0.20f, 0.32f, 0.62f, 1.0f};
const engine::Color kTimer{1.0f, 0.62f, 0.12f, 1.0f};
const engine::Color kTrack{0.12f, 0.18f, 0.36f, 1.0f};
const engine::Color kButton{0.22f, 0.72f, 0.38f, 1.0f};

// Fixes the tolerance at 6 for this file, as a colour that has passed through float blending and
// 8-bit storage need not come back exactly.
bool Near(engine::Color32 c, const engine::Color& expected) {
    return rendertest::Near(c, expected, 6);
}

using rendertest::BrightPixels;

/// A 320 x 480 window showing a canvas made for 640 x 960 (so at half scale) over a camera's clear colour.
class UiWindowTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        std::string reason;
        rendertest::TestWindow test = rendertest::TestWindow::Open({320, 480}, reason);
        if (!test.window) {
            // Skipping in SetUp returns at once and keeps the test body from running, so the
            // bodies can rely on the window and the renderer.
            GTEST_SKIP() << "no window: " << reason;
        }
        m_window = std::move(test.window);
        m_renderer = std::move(test.renderer);
        ASSERT_TRUE(m_renderer) << "the context is 3.3 but the renderer does not start";
        m_screen = m_window->DrawableSize();
        // The sample points in the tests are fixed numbers, so a drawable of another size, as on a
        // display with scaling, has to stop the test here.
        ASSERT_EQ(m_screen, glm::ivec2(320, 480));
        m_fonts.AddDefaultFaces();
        // Both systems need the size: this one for laying out the canvases, the render system for
        // the frame.
        m_ui->SetScreenSize(glm::vec2(m_screen));
        auto& render = m_engine.System<engine::RenderSystem>();
        render.SetScreenSize(m_screen);
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->Settings().backgroundColor = kBackground;
    }

    engine::Image& Sprite(const std::string& name, engine::Transform& parent, glm::vec2 size,
                          glm::vec2 position, std::string_view sprite, const engine::Color& color) {
        engine::Image& image = MakeImage(name, parent, size, position);
        image.SetSprite(std::string(sprite), {128, 128});
        image.SetColor(color);
        return image;
    }

    engine::Text& Label(const std::string& name, engine::Transform& parent, const std::string& text,
                        float size) {
        engine::RectTransform& rect = MakeRect(name, parent);
        // Anchors on opposite corners with a size delta of zero stretch the label over its whole
        // parent, so the text is centred in the parent's box whatever its size.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        auto* label = rect.GetGameObject().AddComponent<engine::Text>();
        label->SetText(text);
        label->SetFontSize(size);
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        return *label;
    }

    // The steps depend on each other: the frame must exist before the UI is appended, and the
    // pixels can be read only after Render has drawn it.
    std::shared_ptr<engine::Texture2D> Draw() {
        engine::RenderFrame frame;
        m_engine.System<engine::RenderSystem>().BuildFrame(frame);
        m_builder.AppendUi(frame, m_fonts, m_sprites);
        m_renderer->Render(frame, m_screen);
        return m_renderer->ReadPixels();
    }

    // Declared before the renderer, and so destroyed after it: the renderer is torn down while its
    // window still exists.
    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<engine::GlRenderer> m_renderer;
    glm::ivec2 m_screen{0};
    engine::FontLibrary m_fonts;
    engine::SpriteRegistry m_sprites;
    engine::UiPassBuilder m_builder;
};

TEST_F(UiWindowTest, RoundedPanelRadialTimerAndMixedScriptText) {
    engine::Canvas& canvas = MakeCanvas();
    // 640 x 960 on a 320 x 480 screen gives a scale of exactly 0.5 on both axes, which the pixel
    // sums below use.
    canvas.GetComponent<engine::CanvasScaler>()->SetReferenceResolution({640, 960});
    // In canvas units, centred on the screen: a 560 x 440 panel, a timer and a title in its top row,
    // a button at the bottom.
    engine::Image& panel =
        Sprite("Panel", canvas.GetTransform(), {560, 440}, {0, 60}, engine::SpriteRegistry::kRounded, kPanel);
    panel.SetType(engine::ImageType::Sliced);
    // Same size and place as the timer and created before it, so it lies underneath. Where the
    // half-filled timer leaves a gap, the track's colour shows.
    Sprite("Track", panel.GetTransform(), {140, 140}, {-150, 110}, engine::SpriteRegistry::kCircle, kTrack);
    engine::Image& timer = Sprite("Timer", panel.GetTransform(), {140, 140}, {-150, 110},
                                  engine::SpriteRegistry::kCircle, kTimer);
    timer.SetType(engine::ImageType::Filled);
    timer.SetFillMethod(engine::FillMethod::Radial360);
    timer.SetFillAmount(0.5f);
    Label("Title", MakeRect("TitleBox", panel.GetTransform(), {300, 100}, {90, 110}), "关卡 1", 64);
    engine::Image& button = Sprite("Button", panel.GetTransform(), {320, 110}, {0, -120},
                                   engine::SpriteRegistry::kRounded, kButton);
    button.SetType(engine::ImageType::Sliced);
    Label("Done", button.GetTransform(), "完成", 56);

    const auto image = Draw();
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->SavePng(std::string(BLOCKBOUT_BINARY_DIR) + "/ui-window.png"));

    // On screen (half scale, y up): panel 20..300 x 160..380, timer over its track centred at (85, 325)
    // radius 35, title box 130..280 x 300..350, button 80..240 x 182.5..237.5.
    EXPECT_TRUE(Near(image->GetPixel(160, 280), kPanel));
    // One pixel inside the corner of the panel's rect at (20, 160). A square corner would show the
    // panel's colour here.
    EXPECT_TRUE(Near(image->GetPixel(21, 161), kBackground)) << "the panel's corner is rounded off";
    EXPECT_TRUE(Near(image->GetPixel(30, 270), kPanel)) << "the sliced edge stays straight";
    // The timer is centred at x 85, so this point and the next lie 15 pixels to either side of it,
    // well within the radius of 35.
    EXPECT_TRUE(Near(image->GetPixel(70, 325), kTimer)) << "clockwise from the bottom fills the left half";
    EXPECT_TRUE(Near(image->GetPixel(100, 325), kTrack));
    // The label's 56 unit font is about 28 pixels high around y 210, so y 190 is on the button but
    // below the glyphs.
    EXPECT_TRUE(Near(image->GetPixel(160, 190), kButton));
    // The region is given as x, y, width and height, here the title box. Counting bright pixels
    // proves that glyphs were drawn without depending on their exact shapes.
    EXPECT_GT(BrightPixels(*image, {130, 300, 150, 50}), 150) << "the title is drawn";
    EXPECT_GT(BrightPixels(*image, {80, 183, 160, 54}), 100) << "the button label is drawn";
    EXPECT_EQ(BrightPixels(*image, {20, 60, 280, 90}), 0) << "nothing below the panel";
}

} // namespace

namespace {

TEST_F(UiWindowTest, GraphicsWithTheirOwnGradientCopiesDrawTheirOwnColours) {
    engine::Canvas& canvas = MakeCanvas();
    canvas.GetComponent<engine::CanvasScaler>()->SetReferenceResolution({640, 960});
    // Two rounded cells (a sprite in the built-in atlas) share one gradient material; the second takes
    // its own copy and colours it, as a zone strip colours its cells.
    auto shared = std::make_shared<engine::Material>(engine::BuiltinShaders::kGradient);
    // Two colour stops, red at 0 and blue at 1, with "_Colors" giving how many of them are in use.
    shared->SetColor("_Color0", engine::Color::Red);
    shared->SetFloat("_ColorTime0", 0.0f);
    shared->SetColor("_Color1", engine::Color::Blue);
    shared->SetFloat("_ColorTime1", 1.0f);
    shared->SetInt("_Colors", 2);
    engine::Image& first = Sprite("First", canvas.GetTransform(), {400, 100}, {0, 150},
                                  engine::SpriteRegistry::kRounded, engine::Color::White);
    engine::Image& second = Sprite("Second", canvas.GetTransform(), {400, 100}, {0, -150},
                                   engine::SpriteRegistry::kRounded, engine::Color::White);
    first.SetSharedMaterial(shared);
    second.SetSharedMaterial(shared);
    // Makes the second image's own copy. Writing to it must change neither the shared material nor
    // the first image, which the two checks below confirm.
    engine::Material* own = second.GetMaterial();
    own->SetColor("_Color0", engine::Color::Green);
    // With both stops green the second cell is a single colour, so one sample at its centre is
    // enough.
    own->SetColor("_Color1", engine::Color::Green);
    EXPECT_EQ(first.SharedMaterial(), shared);
    EXPECT_EQ(shared->GetColor("_Color0"), engine::Color::Red);

    const auto image = Draw();
    ASSERT_TRUE(image);
    // On screen (half scale): the first spans x 60..260 at y 315, the second at y 165. The gradient runs
    // across each rect, not across the sprite's place in its atlas.
    const engine::Color32 left = image->GetPixel(70, 315);
    const engine::Color32 right = image->GetPixel(250, 315);
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.b, 40);
    EXPECT_GT(right.b, 200);
    EXPECT_LT(right.r, 40);
    EXPECT_TRUE(Near(image->GetPixel(160, 165), engine::Color::Green));
}

} // namespace

/*
 * Checks how a canvas scales to the screen against a 1080 x 1920 reference. Each test makes a
 * canvas with its scaler, and the sizing tests set the screen size and call Rebuild() before
 * reading the scale factor, rect and corners that result.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace {

class CanvasScalerTest : public uitest::UiFixture {};

struct ScaleCase {
    glm::vec2 screen;
    // 0 follows the width, 1 the height, and values between blend the two.
    float match;
    float scale;
};

TEST_F(CanvasScalerTest, MatchBlendsWidthAndHeightInLogSpace) {
    // The blend multiplies powers of the two ratios. For 2160 x 1920 the ratios are 2 and 1, so a
    // match of 0.5 gives the square root of 2, about 1.414, where a plain average would give 1.5.
    const ScaleCase cases[] = {
        {{1080, 1920}, 0.0f, 1.0f},        {{540, 960}, 0.5f, 0.5f},
        {{1080, 2340}, 0.0f, 1.0f},        {{1080, 2340}, 1.0f, 2340.0f / 1920.0f},
        {{2160, 1920}, 0.5f, 1.41421356f}, {{2160, 1920}, 1.0f, 1.0f},
    };
    engine::Canvas& canvas = MakeCanvas();
    auto* scaler = canvas.GetComponent<engine::CanvasScaler>();
    for (const ScaleCase& c : cases) {
        scaler->SetMatchWidthOrHeight(c.match);
        m_ui->SetScreenSize(c.screen);
        m_ui->Rebuild();
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
        const glm::vec2 size = RectOf(canvas).GetRect().Size();
        // The canvas is measured in its own units, so its size times the scale must give the
        // screen's pixels back.
        EXPECT_NEAR(size.x * c.scale, c.screen.x, 1e-2f);
        EXPECT_NEAR(size.y * c.scale, c.screen.y, 1e-2f);
        const auto corners = RectOf(canvas).GetWorldCorners();
        EXPECT_NEAR(corners[2].x, c.screen.x, 1e-2f) << "the canvas covers the screen";
        EXPECT_NEAR(corners[2].y, c.screen.y, 1e-2f);
    }
}

TEST_F(CanvasScalerTest, ATallerScreenMatchedByWidthGivesATallerCanvas) {
    engine::Canvas& canvas = MakeCanvas();
    m_ui->SetScreenSize({1080, 2340});
    m_ui->Rebuild();
    EXPECT_EQ(RectOf(canvas).GetRect().Size(), glm::vec2(1080, 2340));
    // Anchored along the top edge with its pivot there too, the bar must follow the taller canvas
    // to y = 2340. Corner 1 is the upper left.
    auto& topBar = MakeRect("TopBar", canvas.GetTransform(), {0, 100});
    topBar.SetAnchors({0, 1}, {1, 1});
    topBar.SetPivot({0.5f, 1});
    topBar.SetAnchoredPosition({0, 0});
    EXPECT_EQ(topBar.GetWorldCorners()[1], glm::vec3(0, 2340, 0));
}

TEST_F(CanvasScalerTest, BadReferenceResolutionIsRefused) {
    engine::LogCapture log;
    engine::Canvas& canvas = MakeCanvas();
    auto* scaler = canvas.GetComponent<engine::CanvasScaler>();
    // A zero width cannot serve as the divisor of a scale, so the setter logs an error and keeps
    // the old value.
    scaler->SetReferenceResolution({0, 1920});
    EXPECT_EQ(scaler->ReferenceResolution(), glm::vec2(1080, 1920));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CanvasScaler::SetReferenceResolution"));
}

} // namespace

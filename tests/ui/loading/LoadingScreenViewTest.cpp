/*
 * Drives a LoadingScreenView through a whole screen built from JSON, first by calling the view
 * directly and then through its LoadingScreenController. Build reads the description into a
 * template, instantiates it, leaves the screen inactive and fills the pointers that the helpers
 * use, so it has to run before any of them. The tests then look at the resulting scene state, such
 * as anchors, texts, sprites and active flags. One test skips Build and calls a view that has no
 * references at all.
 */
#include "ui/loading/LoadingScreenView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/loading/LoadingScreenController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

using nlohmann::json;

// nlohmann turns a braced list of pairs that start with a string into an object, so this gives
// {"type": "RectTransform"} and not an array.
json Rect() {
    return {{"type", "RectTransform"}};
}

/// A loading screen as the start scene lays it out: the controller on the screen object, the view on
/// its canvas child referencing a bar with its fill, the percent text, the icon, the logo and the name.
json ScreenFile(bool usePercents) {
    // The "$ref" entries are matched with the "id" entries further down, so renaming an id means
    // renaming its references too. The starting values are chosen to differ from what the tests
    // expect later: the percent text is "?", and the icon is inactive with the sprite
    // "builtin/white" while m_androidIcon is "builtin/rounded".
    return {{"root",
             {{"name", "LoadingScreen"},
              {"transform", Rect()},
              {"components",
               {{{"type", "LoadingScreenController"},
                 {"fields", {{"m_view", {{"$ref", "view"}}}, {"m_usePercents", usePercents}}}}}},
              {"children",
               {{{"name", "Canvas"},
                 {"transform", Rect()},
                 {"components",
                  {{{"type", "LoadingScreenView"},
                    {"id", "view"},
                    {"fields",
                     {{"m_progressBar", {{"$ref", "bar"}}},
                      {"m_percent", {{"$ref", "percent"}}},
                      {"m_gameIcon", {{"$ref", "icon"}}},
                      {"m_androidIcon", "builtin/rounded"},
                      {"m_halvernLogo", {{"$ref", "logo"}}},
                      {"m_gameNameText", {{"$ref", "name"}}}}}}}},
                 {"children",
                  {{{"name", "Bar"},
                    {"transform", {{"type", "RectTransform"}, {"fields", {{"sizeDelta", {600, 40}}}}}},
                    {"components",
                     {{{"type", "Slider"},
                       {"id", "bar"},
                       {"fields", {{"interactable", false}, {"fillRect", {{"$ref", "fill"}}}}}}}},
                    {"children", {{{"name", "Fill"}, {"id", "fill"}, {"transform", Rect()}}}}},
                   {{"name", "Percent"},
                    {"transform", Rect()},
                    {"components", {{{"type", "Text"}, {"id", "percent"}, {"fields", {{"text", "?"}}}}}}},
                   {{"name", "Icon"},
                    {"active", false},
                    {"transform", Rect()},
                    {"components",
                     {{{"type", "Image"}, {"id", "icon"}, {"fields", {{"sprite", "builtin/white"}}}}}}},
                   {{"name", "Logo"}, {"id", "logo"}, {"transform", Rect()}},
                   {{"name", "Name"}, {"id", "name"}, {"transform", Rect()}}}}}}}}}};
}

class LoadingScreenViewTest : public ::testing::Test {
protected:
    LoadingScreenViewTest() { engine::Log::SetConsoleEnabled(false); }

    /// Builds the screen from its file; it starts inactive, as in the start scene.
    void Build(bool usePercents = true) {
        std::string error;
        // Calling Build again replaces the template and points m_screen, m_controller and m_view
        // at a new screen, which the controller test uses to run both percent settings.
        m_template = engine::ObjectTemplate::Read(ScreenFile(usePercents), "LoadingScreen.json", error);
        ASSERT_TRUE(m_template) << error;
        m_screen = m_template->Instantiate();
        ASSERT_NE(m_screen, nullptr);
        // Clearing the active flag here means that a later active screen can be credited to the
        // controller.
        m_screen->SetActive(false);
        m_controller = m_screen->GetComponent<framework::LoadingScreenController>();
        m_view = Find("Canvas").GetComponent<ui::LoadingScreenView>();
        ASSERT_NE(m_controller, nullptr);
        ASSERT_NE(m_view, nullptr);
    }

    // The path is relative to the screen object, with names joined by slashes. The result is
    // dereferenced at once, so the path must name an object that exists in ScreenFile.
    engine::GameObject& Find(const std::string& path) const {
        return m_screen->GetTransform().Find(path)->GetGameObject();
    }
    engine::Slider& Bar() const { return *Find("Canvas/Bar").GetComponent<engine::Slider>(); }
    // Reads the right anchor of the fill rectangle, so it shows what the slider did to the scene
    // and not just the value it stores. At progress 0.42 the fill ends at anchor 0.42 of the bar.
    float FillEnd() const {
        return static_cast<engine::RectTransform&>(Find("Canvas/Bar/Fill").GetTransform()).AnchorMax().x;
    }
    engine::Text& Percent() const { return *Find("Canvas/Percent").GetComponent<engine::Text>(); }
    engine::GameObject& Icon() const { return Find("Canvas/Icon"); }

    // Declared first, so it is constructed before the other members and destroyed after them.
    engine::Engine m_engine;
    std::shared_ptr<const engine::ObjectTemplate> m_template;
    // The three raw pointers are null until Build has run; the objects belong to the scene.
    engine::GameObject* m_screen = nullptr;
    framework::LoadingScreenController* m_controller = nullptr;
    ui::LoadingScreenView* m_view = nullptr;
};

TEST_F(LoadingScreenViewTest, TheProgressFillsTheBarWithinItsRange) {
    Build();
    // The last two cases lie outside the range and must be clamped: -0.5 gives an empty bar and
    // 1.7 a full one.
    const struct {
        float progress;
        float fill;
    } cases[] = {{0.0f, 0.0f}, {0.42f, 0.42f}, {1.0f, 1.0f}, {-0.5f, 0.0f}, {1.7f, 1.0f}};
    for (const auto& c : cases) {
        // The same view serves all cases in turn, so going from 1.0 to -0.5 also shows that the
        // bar can shrink again.
        m_view->SetProgressBar(c.progress);
        EXPECT_FLOAT_EQ(Bar().NormalizedValue(), c.fill) << c.progress;
        EXPECT_FLOAT_EQ(FillEnd(), c.fill) << c.progress;
    }
}

TEST_F(LoadingScreenViewTest, PercentTextAndEachPartShowAndHideOnTheirOwn) {
    Build();
    m_view->SetPercentText("37%");
    EXPECT_EQ(Percent().GetText(), "37%");
    m_view->SetPercentVisible(false);
    EXPECT_FALSE(Percent().GetGameObject().ActiveSelf());
    m_view->SetPercentVisible(true);
    EXPECT_TRUE(Percent().GetGameObject().ActiveSelf());

    // Logo and name are set to opposite states and then swapped, so a call that changed both parts
    // would fail one of the checks.
    m_view->SetLogoVisible(false);
    m_view->SetGameNameVisible(true);
    EXPECT_FALSE(Find("Canvas/Logo").ActiveSelf());
    EXPECT_TRUE(Find("Canvas/Name").ActiveSelf());
    m_view->SetLogoVisible(true);
    m_view->SetGameNameVisible(false);
    EXPECT_TRUE(Find("Canvas/Logo").ActiveSelf());
    EXPECT_FALSE(Find("Canvas/Name").ActiveSelf());

    // The icon starts inactive with "builtin/white", so both the activation and the change to the
    // m_androidIcon sprite are effects of this call.
    m_view->ShowGameIcon();
    EXPECT_TRUE(Icon().ActiveSelf());
    EXPECT_EQ(Icon().GetComponent<engine::Image>()->Sprite(), "builtin/rounded");
}

TEST_F(LoadingScreenViewTest, AnIconWithoutAPlatformSpriteKeepsItsOwn) {
    Build();
    // With no platform sprite named, ShowGameIcon must still activate the icon but leave
    // "builtin/white" in place.
    m_view->m_androidIcon.clear();
    m_view->ShowGameIcon();
    EXPECT_TRUE(Icon().ActiveSelf());
    EXPECT_EQ(Icon().GetComponent<engine::Image>()->Sprite(), "builtin/white");
}

TEST_F(LoadingScreenViewTest, AViewWithNoPartsSetIgnoresEveryCall) {
    // The capture starts before the view is created, so a warning or error from creation or from a
    // later call would fail the final check.
    engine::LogCapture log;
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<ui::LoadingScreenView>();
    bare->SetProgressBar(0.5f);
    bare->SetPercentText("50%");
    bare->SetPercentVisible(true);
    bare->ShowGameIcon();
    bare->SetLogoVisible(true);
    bare->SetGameNameVisible(true);
    EXPECT_TRUE(log.Entries().empty());
}

// The screen is inactive when the loader initialises it, so the controller finds its view through the
// scene reference rather than waiting for the view to wake.
TEST_F(LoadingScreenViewTest, TheControllerDrivesTheViewItReferencesFromTheFirstCall) {
    // Both settings go through the same steps on a fresh screen; just the visibility of the
    // percent text may differ.
    for (const bool usePercents : {true, false}) {
        Build(usePercents);
        m_controller->Initialize(false);
        EXPECT_TRUE(m_screen->ActiveSelf());
        // m_usePercents decides whether the text is visible, but the text is written in both
        // cases, so "0%" is expected even while it is hidden.
        EXPECT_EQ(Percent().GetGameObject().ActiveSelf(), usePercents);
        EXPECT_EQ(Percent().GetText(), "0%");
        EXPECT_LT(FillEnd(), 0.05f); // the routine's first step already eases toward the start target 1
        EXPECT_TRUE(Icon().ActiveSelf());
        EXPECT_FALSE(Find("Canvas/Logo").ActiveSelf());
        EXPECT_FALSE(Find("Canvas/Name").ActiveSelf());

        m_controller->ChangeProgress(0.6f);
        m_engine.Run(50); // a second at the default step: the bar eases part way
        EXPECT_GT(FillEnd(), 0.0f);
        EXPECT_LT(FillEnd(), 0.6f);
        // The cast cuts off the fraction and does not round, so a percent value of 0.419 reads
        // "41%".
        EXPECT_EQ(Percent().GetText(),
                  std::to_string(static_cast<int>(m_controller->PercentValue() * 100.0f)) + "%");

        // No frame runs between this call and the checks, so the end state has to be set within
        // EndProgress and not eased toward.
        m_controller->EndProgress();
        EXPECT_EQ(Percent().GetText(), "100%");
        EXPECT_FLOAT_EQ(FillEnd(), 1.0f);
        m_controller->DeInitialize();
        EXPECT_FALSE(m_screen->ActiveSelf());
    }
}

} // namespace

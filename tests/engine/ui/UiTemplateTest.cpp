/*
 * Builds a small HUD as JSON, reads it through ObjectTemplate, and checks the objects that come
 * out as well as the errors that bad values give. PanelTemplate makes the JSON and lets a caller
 * override fields of the title; the fixture's Instantiate reads it and returns the root object,
 * and Child walks from there to nested ones. The first test builds the draw list once and then
 * compares screen rects, component fields and a resolved reference. The second feeds in one bad
 * title field at a time and looks at the error text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using nlohmann::json;

/// A centred 400 x 600 panel laying out an icon, a title and a button top to bottom.
json PanelTemplate(const json& titleFields = json::object()) {
    json title = {{"text", "Level 1"}, {"fontSize", 40}, {"alignment", "MiddleCenter"}, {"color", "#FFD040"}};
    // `update` replaces keys that exist and adds those that don't: {"fontSize", -3} turns 40 into
    // -3, while "horizontalOverflow" arrives as an extra field. The default empty object changes
    // nothing.
    title.update(titleFields);
    // nlohmann::json turns a braced list into an object when every element is a pair starting with
    // a string, and into an array otherwise. So {{"sizeDelta", {400, 600}}} is an object holding
    // an array of two numbers, and a brace too few or too many changes the kind of value.
    auto rect = [](json fields) { return json{{"type", "RectTransform"}, {"fields", std::move(fields)}}; };
    // With a constant pixel size and a scale factor of 1, one unit here is one screen pixel, so
    // the sizes compare directly with screen rects. The button finds its graphic through "$ref",
    // which must match the "id" given to the Image beside it.
    return {
        {"root",
         {{"name", "Hud"},
          {"transform", rect(json::object())},
          {"components",
           {{{"type", "Canvas"}, {"fields", {{"sortingOrder", 3}, {"renderMode", "ScreenSpaceOverlay"}}}},
            {{"type", "CanvasScaler"}, {"fields", {{"scaleMode", "ConstantPixelSize"}, {"scaleFactor", 1}}}},
            {{"type", "GraphicRaycaster"}, {"enabled", true}},
            {{"type", "CanvasGroup"}, {"fields", {{"alpha", 0.75}, {"blocksRaycasts", false}}}}}},
          {"children",
           {{{"name", "Badge"},
             {"transform", rect({{"anchorMin", {1, 1}},
                                 {"anchorMax", {1, 1}},
                                 {"pivot", {1, 1}},
                                 {"anchoredPosition", {-20, -20}},
                                 {"sizeDelta", {100, 50}}})},
             {"components", {{{"type", "Image"}, {"fields", {{"sprite", "builtin/circle"}}}}}}},
            {{"name", "Panel"},
             {"transform", rect({{"sizeDelta", {400, 600}}})},
             {"components",
              {{{"type", "Image"},
                {"fields",
                 {{"sprite", "builtin/rounded"},
                  {"color", "#203050"},
                  {"material", {{"shader", "Gradient"}}}}}},
               {{"type", "VerticalLayoutGroup"},
                {"fields",
                 {{"padding", {{"left", 10}, {"right", 10}, {"top", 10}, {"bottom", 10}}},
                  {"spacing", 20},
                  {"childControlWidth", true},
                  {"childForceExpandHeight", false}}}}}},
             {"children",
              {{{"name", "Icon"},
                {"transform", rect({{"sizeDelta", {100, 100}}})},
                {"components",
                 {{{"type", "Image"},
                   {"fields",
                    {{"sprite", "builtin/circle"},
                     {"spriteSize", {128, 128}},
                     {"type", "Filled"},
                     {"fillMethod", "Radial360"},
                     {"fillAmount", 0.5},
                     {"fillClockwise", false}}}}}}},
               {{"name", "Title"},
                {"transform", rect({{"sizeDelta", {0, 60}}})},
                {"components", {{{"type", "Text"}, {"fields", title}}}}},
               {{"name", "Play"},
                {"id", "play"},
                {"transform", rect({{"sizeDelta", {0, 80}}, {"pivot", {0.5, 0}}})},
                {"components",
                 {{{"type", "Image"}, {"id", "playImage"}, {"fields", {{"sprite", "builtin/rounded"}}}},
                  {{"type", "Button"},
                   {"fields",
                    {{"targetGraphic", {{"$ref", "playImage"}}},
                     {"interactable", true},
                     {"colors", {{"normalColor", "#40C060"}, {"pressedColor", "#208040"}}}}}}}}}}}}}}}}};
}

class UiTemplateTest : public uitest::UiFixture {
protected:
    // Uses EXPECT because the ASSERT macros return without a value and this function has to return
    // a pointer. A failed read prints the reader's error and gives null, so the caller must check
    // the result before using it.
    engine::GameObject* Instantiate(const json& file) {
        std::string error;
        m_template = engine::ObjectTemplate::Read(file, "hud.json", error);
        EXPECT_TRUE(m_template) << error;
        return m_template ? m_template->Instantiate() : nullptr;
    }

    // The path is relative to `parent`, with names joined by slashes, as in "Panel/Icon" from the
    // root. It has to name an existing object.
    static engine::GameObject& Child(engine::GameObject& parent, const std::string& path) {
        engine::Transform* found = parent.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetGameObject();
    }

    // A member, so the template lives on for the rest of the test after Instantiate has returned.
    std::shared_ptr<const engine::ObjectTemplate> m_template;
};

TEST_F(UiTemplateTest, TemplateLaysOutTheColumnAndSetsEveryField) {
    engine::GameObject* hud = Instantiate(PanelTemplate());
    ASSERT_NE(hud, nullptr);
    // Rects and tint are read only after this build, so whatever it brings up to date is in place
    // by then.
    engine::UiDrawList::Build();

    auto* canvas = hud->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->SortingOrder(), 3);
    EXPECT_FLOAT_EQ(hud->GetComponent<engine::CanvasGroup>()->Alpha(), 0.75f);
    EXPECT_FALSE(hud->GetComponent<engine::CanvasGroup>()->BlocksRaycasts());

    // The panel is centred on the 1080 x 1920 screen; children sit 10 in from its edges, 20 apart,
    // stretched to the inner width and keeping their own heights.
    struct Expected {
        const char* path;
        engine::Rect rect;
    };
    // Y grows upwards and a rect's y is its bottom edge. Panel: x = (1080 - 400) / 2 = 340, y =
    // (1920 - 600) / 2 = 660, top 1260. Icon: 1260 - 10 - 100 = 1150; title: 1150 - 20 - 60 =
    // 1070; button: 1070 - 20 - 80 = 970, whatever its pivot. The width is 400 - 10 - 10 = 380
    // even for the icon, which asks for 100. Badge: right edge 1060 and top 1900, less its size.
    const Expected expected[] = {
        {"Badge", {960, 1850, 100, 50}},       // pinned 20 in from the top-right corner
        {"Panel", {340, 660, 400, 600}},       // centred
        {"Panel/Icon", {350, 1150, 380, 100}}, // first in the column
        {"Panel/Title", {350, 1070, 380, 60}}, // 20 below
        {"Panel/Play", {350, 970, 380, 80}},
    };
    for (const Expected& e : expected) {
        const engine::Rect rect = RectOf(Child(*hud, e.path).GetTransform()).ScreenRect();
        EXPECT_NEAR(rect.x, e.rect.x, 0.01f) << e.path;
        EXPECT_NEAR(rect.y, e.rect.y, 0.01f) << e.path;
        EXPECT_NEAR(rect.width, e.rect.width, 0.01f) << e.path;
        EXPECT_NEAR(rect.height, e.rect.height, 0.01f) << e.path;
    }

    const auto* panel = Child(*hud, "Panel").GetComponent<engine::Image>();
    ASSERT_NE(panel->SharedMaterial(), nullptr);
    EXPECT_EQ(panel->SharedMaterial()->ShaderName(), "Gradient");
    const auto* icon = Child(*hud, "Panel/Icon").GetComponent<engine::Image>();
    EXPECT_EQ(icon->Sprite(), "builtin/circle");
    EXPECT_EQ(icon->SpriteSize(), glm::vec2(128, 128));
    EXPECT_EQ(icon->Type(), engine::ImageType::Filled);
    EXPECT_FLOAT_EQ(icon->FillAmount(), 0.5f);
    EXPECT_FALSE(icon->FillClockwise());

    const auto* title = Child(*hud, "Panel/Title").GetComponent<engine::Text>();
    EXPECT_EQ(title->GetText(), "Level 1");
    EXPECT_FLOAT_EQ(title->FontSize(), 40.0f);
    EXPECT_EQ(title->Alignment(), engine::TextAnchor::MiddleCenter);

    engine::GameObject& play = Child(*hud, "Panel/Play");
    const auto* button = play.GetComponent<engine::Button>();
    EXPECT_EQ(button->TargetGraphic(), play.GetComponent<engine::Image>());
    EXPECT_EQ(button->Colors().normalColor, engine::Color::FromHex("#40C060").value());
    // The template gives this Image no colour, so the green has to come from the button's
    // normalColor.
    EXPECT_EQ(button->TargetGraphic()->Tint(), engine::Color::FromHex("#40C060").value())
        << "the button tints its target graphic with the normal colour";
}

TEST_F(UiTemplateTest, ValuesTheComponentsRefuseFailTheFileNamingThePlace) {
    engine::LogCapture capture;
    struct Case {
        json titleFields;
        const char* message;
    };
    // Each case pairs an override with a text the error must contain. For "Middle" that is
    // "MiddleCenter": the override has replaced the template's own "MiddleCenter", so the word can
    // only come from the reader naming a value it accepts.
    const Case cases[] = {
        {{{"fontSize", -3}}, "fontSize"},
        {{{"alignment", "Middle"}}, "MiddleCenter"},
        {{{"horizontalOverflow", 7}}, "horizontalOverflow"},
    };
    for (const Case& c : cases) {
        // A fresh string each round, so the message of an earlier case can't satisfy a later one.
        std::string error;
        EXPECT_EQ(engine::ObjectTemplate::Read(PanelTemplate(c.titleFields), "hud.json", error), nullptr);
        EXPECT_NE(error.find("hud.json"), std::string::npos) << error;
        EXPECT_NE(error.find("Hud/Panel/Title"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

} // namespace

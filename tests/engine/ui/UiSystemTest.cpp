/*
 * Covers the state the UI system keeps for the whole interface: screen size, safe area, the dirty
 * layout flag and the root canvases. The fixture has added the system to an engine, so Step
 * reaches it and refits canvases or cleans the layout, which Rebuild also does directly. The
 * closing test needs no engine and looks up UI components by name in the type registry.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class UiSystemTest : public uitest::UiFixture {};

TEST_F(UiSystemTest, TheSafeAreaIsTheWholeScreenUntilSetOrReadFromThePlatform) {
    EXPECT_EQ(m_ui->SafeArea(), (engine::Rect{0, 0, 1080, 1920}));
    // The area is taken as given, even though 90 + 2200 is more than the 1920 high screen.
    m_ui->SetSafeArea(engine::Rect{0, 90, 1080, 2200});
    EXPECT_EQ(m_ui->SafeArea(), (engine::Rect{0, 90, 1080, 2200}));

    engine::Platform platform;
    platform.SetScreenSize(1080, 2340);
    platform.SetSafeArea(engine::Rect{0, 90, 1080, 2200});
    m_ui->BindPlatform(&platform);
    // Binding takes over the platform's size at once, before any Step.
    EXPECT_EQ(m_ui->ScreenSize(), glm::vec2(1080, 2340));
    EXPECT_EQ(m_ui->SafeArea(), (engine::Rect{0, 90, 1080, 2200}));

    engine::Canvas& canvas = MakeCanvas();
    m_engine.Step();
    EXPECT_EQ(RectOf(canvas).GetRect().Size(), glm::vec2(1080, 2340))
        << "canvases follow the platform's screen";
    platform.SetScreenSize(2340, 1080);
    m_engine.Step();
    // The scale becomes 2340 / 1080, about 2.17, which keeps the width at 1080 units and leaves
    // about 498 units of height; times the scale, that is the new screen's 1080 pixels.
    EXPECT_FLOAT_EQ(RectOf(canvas).GetRect().width, 1080.0f)
        << "a rotation refits the canvas (matched by width) without anyone marking it dirty";
    EXPECT_FLOAT_EQ(RectOf(canvas).GetRect().height * canvas.ScaleFactor(), 1080.0f);
    // The platform is a local that dies with the test body, while m_ui lives until the fixture is
    // torn down, so it is unbound first.
    m_ui->BindPlatform(nullptr);
}

TEST_F(UiSystemTest, BadScreenSizesAreRefused) {
    engine::LogCapture log;
    // One bad component refuses the whole size: the height of 100 isn't taken either.
    m_ui->SetScreenSize({0, 100});
    EXPECT_EQ(m_ui->ScreenSize(), glm::vec2(1080, 1920));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UiSystem::SetScreenSize"));
}

TEST_F(UiSystemTest, ChangesMarkTheLayoutDirtyAndARebuildCleansIt) {
    engine::RectTransform& row = MakeRect("Row", MakeCanvas().GetTransform(), {400, 100});
    auto* group = row.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    // Starts from a clean layout, so the flag checked below comes from SetSpacing.
    m_ui->Rebuild();
    EXPECT_FALSE(m_ui->IsLayoutDirty());
    group->SetSpacing(8);
    EXPECT_TRUE(m_ui->IsLayoutDirty());
    m_engine.Step();
    EXPECT_FALSE(m_ui->IsLayoutDirty());
}

TEST_F(UiSystemTest, RootCanvasesAreTheEnabledTopCanvasesInHierarchyOrder) {
    engine::Canvas& first = MakeCanvas("First");
    engine::Canvas& second = MakeCanvas("Second");
    engine::Canvas& nested = MakeCanvas("Nested");
    nested.GetTransform().SetParent(&first.GetTransform());
    // Enabled last, yet first in the hierarchy.
    first.SetEnabled(false);
    first.SetEnabled(true);
    using Roots = std::vector<engine::Canvas*>;
    EXPECT_EQ(engine::UiSystem::RootCanvases(), (Roots{&first, &second}));

    second.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(engine::UiSystem::RootCanvases(), (Roots{&second, &first}));
    // Disabling the component leaves its object active, so nested still counts and stands where
    // first stood in the order. Deactivating the second canvas's object drops it too, and
    // destroying nested leaves no root, since first is still disabled.
    first.SetEnabled(false);
    EXPECT_EQ(engine::UiSystem::RootCanvases(), (Roots{&second, &nested}))
        << "a nested canvas with no enabled canvas above is a root";
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(engine::UiSystem::RootCanvases(), (Roots{&nested}));
    engine::Object::DestroyImmediate(&nested.GetGameObject());
    EXPECT_TRUE(engine::UiSystem::RootCanvases().empty());
}

TEST(UiRegistryTest, EveryUiComponentIsCreatableByName) {
    const char* names[] = {"Canvas",
                           "CanvasScaler",
                           "CanvasGroup",
                           "Image",
                           "RawImage",
                           "Text",
                           "Button",
                           "Slider",
                           "ScrollRect",
                           "Mask",
                           "RectMask2D",
                           "GraphicRaycaster",
                           "LayoutElement",
                           "HorizontalLayoutGroup",
                           "VerticalLayoutGroup",
                           "GridLayoutGroup"};
    const engine::TypeInfo* component = engine::TypeRegistry::Instance().Find("Component");
    ASSERT_NE(component, nullptr);
    for (const char* name : names) {
        const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->CanCreate()) << name;
        EXPECT_TRUE(type->IsA(*component)) << name;
    }
    const engine::TypeInfo* rect = engine::TypeRegistry::Instance().Find("RectTransform");
    ASSERT_NE(rect, nullptr);
    EXPECT_TRUE(rect->IsA<engine::Transform>());
    // Find needs no null check here: the loop has already asserted Image and Button, and a failed
    // ASSERT leaves the test.
    EXPECT_TRUE(engine::TypeRegistry::Instance().Find("Image")->IsA<engine::Graphic>());
    EXPECT_TRUE(engine::TypeRegistry::Instance().Find("Button")->IsA<engine::IPointerClickHandler>());
}

} // namespace

/*
 * Checks the link between the module system and the UI manager through the
 * framework::IModulePanels interface that the container resolves. A show request comes back in one
 * of two forms, either waiting for a template or as a command to chain, and the tests run frames
 * to move it on. The last test follows show arguments from a module through the panel data to the
 * panel that reads them.
 */
#include "engine/core/TypeRegistry.h"
#include "framework/modules/ModuleWithArgs.h"
#include "tests/support/ui/ProbePanel.h"
#include "ui/manager/UIManagerModulePanels.h"
#include "ui/modules/ModuleUiPanel.h"

#include <gtest/gtest.h>

namespace ui::testing {
namespace {

constexpr const char* kArgsPanel = "1111111111111111aaaaaaaaaaaaaaaa";
constexpr const char* kPlain = "2222222222222222bbbbbbbbbbbbbbbb";

// The stage number lets a test recognise that these very arguments reached the panel.
struct QuestArgs : framework::BaseModule::AbstractArgs {
    explicit QuestArgs(int stage) : stage(stage) {}
    int stage;
};

class QuestModule : public framework::ModuleWithArgs<QuestArgs> {};

class QuestPanel : public UiPanelWithArgs<QuestModule, QuestArgs> {};

// These registrations run during static initialisation, so the name "QuestPanel" is known before
// the fixture puts it in a template.
const auto kQuestModule = engine::TypeRegistration<QuestModule>("QuestModule").Base<framework::Module>();
const auto kQuestPanel = engine::TypeRegistration<QuestPanel>("QuestPanel").Base<UIPanel>();

class ModulePanelsTest : public PanelFixture {
protected:
    ModulePanelsTest() {
        // Templates are added before Install, and the interface is resolved after it, once the
        // container has its bindings.
        AddTemplate(kArgsPanel, PanelRoot("QuestPanel"));
        AddTemplate(kPlain, PanelRoot("ProbePanel"));
        Install();
        m_panels = m_container->Resolve<framework::IModulePanels>();
    }

    std::shared_ptr<framework::IModulePanels> m_panels;
};

TEST_F(ModulePanelsTest, TheInstallerBindsTheManagerForTheModuleSystem) {
    ASSERT_NE(std::dynamic_pointer_cast<UIManagerModulePanels>(m_panels), nullptr);
    bool loaded = false;
    m_panels->LoadPanel(kPlain, [&](bool result) { loaded = result; });
    Frames(3);
    EXPECT_TRUE(loaded);
}

TEST_F(ModulePanelsTest, AShowWaitingForItsTemplateIsReportedAsSuchAndHearsTheLoadOnce) {
    int shown = 0;
    framework::PanelRequest request = m_panels->ShowPanel(
        kPlain, nullptr, nullptr, [&] { ++shown; }, false);
    // A null command together with a set whenPanelLoaded means that the template is still loading.
    EXPECT_EQ(request.command, nullptr);
    ASSERT_TRUE(request.whenPanelLoaded);
    int loads = 0;
    request.whenPanelLoaded([&] { ++loads; });
    Frames(4);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(m_manager->IsShow(kPlain));

    // Shown already: the request is an update command the caller can chain.
    framework::PanelRequest again = m_panels->ShowPanel(kPlain, nullptr, nullptr, nullptr, false);
    // The reverse of the first request: there is a command and nothing left to wait for.
    EXPECT_NE(again.command, nullptr);
    EXPECT_FALSE(again.whenPanelLoaded);
    m_panels->HidePanel(kPlain, nullptr, false);
    Frames(4);
    EXPECT_FALSE(m_manager->IsShow(kPlain));
}

TEST_F(ModulePanelsTest, AModulePanelReadsItsModuleAndTheArgumentsOfTheCurrentShowOnly) {
    engine::GameObject* object = engine::GameObject::Create("Quest");
    auto* module = object->AddComponent<QuestModule>();
    // The game object owns the module, so the shared pointer gets a deleter that does nothing; a
    // normal one would delete the component a second time.
    std::shared_ptr<QuestModule> shared(module, [](QuestModule*) {});
    // The module is brought up with its arguments before the panel is shown, so they are there for
    // the panel to read.
    module->Init();
    module->LoadAssets(std::make_shared<QuestArgs>(3), nullptr);
    module->Show(nullptr);

    m_panels->ShowPanel(
        kArgsPanel, std::make_shared<framework::ModuleWithArgsUiPanelData<QuestModule, QuestArgs>>(shared),
        nullptr, nullptr, false);
    Frames(4);
    auto* panel = m_manager->TryGetPanel<QuestPanel>(kArgsPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetModule(), shared);
    ASSERT_NE(panel->Args(), nullptr);
    EXPECT_EQ(panel->Args()->stage, 3);

    module->Hide();
    // The panel object is still there, but its arguments follow the state of the module: hiding
    // the module takes them from stage 3 to null without a further frame.
    EXPECT_EQ(panel->Args(), nullptr) << "a hidden module has no show arguments";
    engine::Object::DestroyImmediate(object);
}

} // namespace
} // namespace ui::testing

/*
 * Follows typed arguments through a module's life and checks what is refused. One test binds a
 * module, view and UI from a single root object, traces one arguments object through load, show
 * and hide, then repeats the show with a foreign type. The others ask a typed validator directly
 * and through the controller, and register two modules of one name from separate containers.
 */
#include "ModuleFixture.h"

#include "framework/modules/ModuleView.h"
#include "framework/modules/ModuleWithArgs.h"
#include "framework/modules/ViewUi.h"

#include <gtest/gtest.h>

namespace framework::testing {
namespace {

struct ShopArgs : BaseModule::AbstractArgs {
    int tab = 0;
};
struct OtherArgs : BaseModule::AbstractArgs {};

class ArgsModule : public ModuleWithArgs<ShopArgs> {};
class ArgsView : public ModuleViewWithArgs<ArgsModule, ShopArgs> {};
class ArgsUi : public ModuleUiWithArgs<ArgsModule, ShopArgs> {};

/// Accepts shop arguments with tab 2, and no arguments at all.
class TabValidator : public ModuleShowValidatorArgs<ShopArgs> {
protected:
    bool CanShowArgs(const std::shared_ptr<ShopArgs>& args) override {
        // The null test comes first because no arguments arrive as a null pointer, which must not
        // be read for its tab.
        return args == nullptr || args->tab == 2;
    }
};

const auto regArgsModule = engine::TypeRegistration<ArgsModule>("ArgsModule").Base<Module>();
const auto regArgsView = engine::TypeRegistration<ArgsView>("ArgsView").Base<ModuleViewBase>();
const auto regArgsUi = engine::TypeRegistration<ArgsUi>("ArgsUi").Base<DependedUiBase>();

class ModuleArgsTest : public ModuleFixture {};

TEST_F(ModuleArgsTest, ArgumentsAreReadWhileShownAndAnotherTypeIsRefusedWithAnError) {
    engine::GameObject* root = Root<ArgsModule, ArgsView, ArgsUi>("Args");
    auto container = m_app->CreateSubContainer("Args");
    LoadModuleSceneCommand::ExtraBindingsFromSceneObjects(*container, {root});
    container->FinishInstall();
    auto* module = root->GetComponent<ArgsModule>();
    auto args = std::make_shared<ShopArgs>();
    args->tab = 3;
    module->LoadAssets(args, nullptr);
    module->Show(nullptr);
    // These compare pointers: module, view and UI hand out the very object given to LoadAssets,
    // not a copy.
    EXPECT_EQ(module->Args(), args);
    EXPECT_EQ(root->GetComponent<ArgsView>()->Args(), args);
    EXPECT_EQ(root->GetComponent<ArgsUi>()->Args(), args);
    module->Hide();
    // Hiding ends the view's access to the arguments, so code running after Hide must expect null.
    EXPECT_EQ(root->GetComponent<ArgsView>()->Args(), nullptr);

    engine::LogCapture log;
    // The same module is loaded again with an unrelated type. The show then leaves it with null
    // arguments and an error entry, and the earlier object with tab 3 does not come back.
    module->LoadAssets(std::make_shared<OtherArgs>(), nullptr);
    module->Show(nullptr);
    EXPECT_EQ(module->Args(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ArgsModule was shown with arguments that are not"));
    container->Dispose();
}

TEST_F(ModuleArgsTest, ATypedValidatorRunsWithNoArgumentsAndRefusesOthers) {
    engine::LogCapture log;
    TabValidator validator;
    auto tab2 = std::make_shared<ShopArgs>();
    tab2->tab = 2;
    EXPECT_TRUE(validator.CanShow(nullptr));
    EXPECT_TRUE(validator.CanShow(tab2));
    EXPECT_FALSE(validator.CanShow(std::make_shared<ShopArgs>()));
    EXPECT_FALSE(validator.CanShow(std::make_shared<OtherArgs>()));
    // Of the four calls only the OtherArgs one logs an error. Tab 0 is refused silently by
    // CanShowArgs, while a foreign type is not passed on as null, which this validator would
    // accept.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

    auto config = AddConfig("ArgsModule", LoadingModuleConfig::Mode::UnloadOnHide);
    config->SetValidator(std::make_shared<TabValidator>());
    // A refusal by the validator comes back as a null result: default arguments have tab 0 and
    // fail, tab 2 passes.
    EXPECT_EQ(m_controller->TryShowModule("ArgsModule", std::make_shared<ShopArgs>()), nullptr);
    EXPECT_NE(m_controller->TryShowModule("ArgsModule", tab2), nullptr);
}

TEST_F(ModuleArgsTest, ASecondModuleOfTheSameNameIsRefused) {
    engine::LogCapture log;
    auto first = m_app->CreateSubContainer("First");
    LoadModuleSceneCommand::ExtraBindingsFromSceneObjects(*first, {Root<OtherModule>("First")});
    first->FinishInstall();
    first->Kernel().Initialize();
    auto second = m_app->CreateSubContainer("Second");
    LoadModuleSceneCommand::ExtraBindingsFromSceneObjects(*second, {Root<OtherModule>("Second")});
    second->FinishInstall();
    second->Kernel().Initialize();
    EXPECT_EQ(m_controller->Container().ModuleContainersCount(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a module named 'OtherModule' is registered already"));
    // The refused module shares its name with the registered one, so disposing its container must
    // not remove the first one's entry.
    second->Dispose();
    EXPECT_EQ(m_controller->Container().ModuleContainersCount(), 1u);
    first->Dispose();
    EXPECT_EQ(m_controller->Container().ModuleContainersCount(), 0u);
}

} // namespace
} // namespace framework::testing

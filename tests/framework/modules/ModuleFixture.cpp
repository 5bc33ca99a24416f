/*
 * Registers the fixture's test types with the engine's type registry during static initialisation.
 * Entries give a type's name and, where declared, its direct base and interfaces, so that class
 * chains can be followed link by link.
 */
#include "ModuleFixture.h"

#include "engine/core/TypeRegistry.h"

namespace framework::testing {
namespace {

const auto regTestModule =
    engine::TypeRegistration<TestModule>("TestModule").Base<Module>().Interface<IModuleLoadingWaiter>();
const auto regWaiter = engine::TypeRegistration<IModuleLoadingWaiter>("IModuleLoadingWaiter").AsInterface();
const auto regOtherModule = engine::TypeRegistration<OtherModule>("OtherModule").Base<Module>();
const auto regTestView = engine::TypeRegistration<TestView>("TestView").Base<ModuleViewBase>();
const auto regTestUi = engine::TypeRegistration<TestUi>("TestUi").Base<DependedUiBase>();
const auto regService = engine::TypeRegistration<ITestService>("ITestService").AsInterface();
const auto regMid = engine::TypeRegistration<AbstractMidModule>("AbstractMidModule").Base<Module>();
// Only the direct base is named here; the link on to Module comes from the AbstractMidModule
// entry.
const auto regChain =
    engine::TypeRegistration<ChainModule>("ChainModule").Base<AbstractMidModule>().Interface<ITestService>();
const auto regTemplate = engine::TypeRegistration<FakeModuleTemplate>("FakeModuleTemplate");

} // namespace
} // namespace framework::testing

/*
 * Registers the demo's module and its UI by name, each with its framework base, during static
 * initialisation.
 */
#include "app/showcase/ShowcaseModule.h"

#include "engine/core/TypeRegistry.h"

namespace app {
namespace {

const auto kModule = engine::TypeRegistration<ShowcaseModule>("ShowcaseModule").Base<framework::Module>();
const auto kModuleUi =
    engine::TypeRegistration<ShowcaseModuleUi>("ShowcaseModuleUi").Base<framework::DependedUiBase>();

} // namespace
} // namespace app

/*
 * Implements the installers the context tests use and registers the types so that files can name
 * them. Installers either bind a service built from their text or write a word to the shared
 * journal. The registrations run as constructors of constants at namespace scope, during static
 * initialization, so no test calls them.
 */
#include "tests/engine/scene/ContextTestTypes.h"

#include "engine/scene/FieldRegistration.h"

namespace contexttest {

using engine::Behaviour;
using engine::FieldRegistration;
using engine::InstallerBehaviour;
using engine::TypeRegistration;

// A function-local static is built on first use, so callers need not care about initialization
// order between source files. All tests in the process share it, so entries stay until someone
// takes them.
testsupport::Journal& Journal() {
    static testsupport::Journal journal;
    return journal;
}

void GreetingInstaller::InstallBindings(engine::DiContainer& container) {
    // The text is copied at install time, so changing m_text afterwards does not alter a greeting
    // already bound.
    container.Bind<Greeting>().FromInstance(std::make_shared<Greeting>(Greeting{m_text}));
}

void NicknameInstaller::InstallBindings(engine::DiContainer& container) {
    container.Bind<Nickname>().FromInstance(std::make_shared<Nickname>(Nickname{m_text}));
}

void NamedInstaller::InstallBindings(engine::DiContainer&) {
    Journal().Add(m_name);
}

void AssetStepInstaller::InstallBindings(engine::DiContainer&) {
    Journal().Add("asset");
}

namespace {

const auto greetingInstallerType =
    TypeRegistration<GreetingInstaller>("GreetingInstaller").Base<InstallerBehaviour>();
const auto greetingInstallerFields =
    FieldRegistration<GreetingInstaller>().Field("m_text", &GreetingInstaller::m_text);
const auto nicknameInstallerType =
    TypeRegistration<NicknameInstaller>("NicknameInstaller").Base<InstallerBehaviour>();
const auto nicknameInstallerFields =
    FieldRegistration<NicknameInstaller>().Field("m_text", &NicknameInstaller::m_text);
const auto namedInstallerType = TypeRegistration<NamedInstaller>("NamedInstaller").Base<InstallerBehaviour>();
const auto namedInstallerFields =
    FieldRegistration<NamedInstaller>().Field("m_name", &NamedInstaller::m_name);
// Registered both as a configuration asset and as an installer, matching its two base classes.
const auto assetStepInstallerType = TypeRegistration<AssetStepInstaller>("AssetStepInstaller")
                                        .Base<engine::ConfigAsset>()
                                        .Interface<engine::AssetInstaller>();
// The registered name differs from the class name: files must say "WiredGreeter", not "Greeter".
const auto greeterType =
    TypeRegistration<Greeter>("WiredGreeter").Base<Behaviour>().Interface<engine::IInjectable>();
const auto greeterFields = FieldRegistration<Greeter>().Field("m_label", &Greeter::m_label);
const auto badgeType = TypeRegistration<Badge>("Badge").Base<Behaviour>().Interface<engine::IInjectable>();
const auto clockworkType =
    TypeRegistration<Clockwork>("Clockwork").Interface<engine::ITickable, engine::IDisposable>();
const auto greetingType = TypeRegistration<Greeting>("Greeting");

} // namespace
} // namespace contexttest

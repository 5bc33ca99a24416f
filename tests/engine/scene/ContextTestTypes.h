#pragma once

#include <memory>
#include <string>

#include "engine/assets/ConfigAsset.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/InstallerBehaviour.h"
#include "tests/support/engine/Recorder.h"

namespace contexttest {

/// What installers, injections and lifecycle callbacks write, in call order.
testsupport::Journal& Journal();

/// A service the scene's installers bind.
struct Greeting {
    std::string text;
};

/// A service only a template instance's own installer binds.
struct Nickname {
    std::string text;
};

/// Binds a Greeting with its text.
class GreetingInstaller : public engine::InstallerBehaviour {
public:
    std::string m_text;
    void InstallBindings(engine::DiContainer& container) override;
};

/// Binds a Nickname with its text; on a template root it gives the instance a container of its own.
class NicknameInstaller : public engine::InstallerBehaviour {
public:
    std::string m_text;
    void InstallBindings(engine::DiContainer& container) override;
};

/// Writes "<m_name>" when it installs.
class NamedInstaller : public engine::InstallerBehaviour {
public:
    std::string m_name;
    void InstallBindings(engine::DiContainer& container) override;
};

/// A configuration asset that is an installer: writes "asset".
class AssetStepInstaller : public engine::ConfigAsset, public engine::AssetInstaller {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

/// Takes the greeting; writes "Awake <label>:<greeting>" so a test sees whether it came before Awake.
class Greeter : public engine::Behaviour, public engine::IInjectable {
public:
    using InjectDeps = engine::Deps<engine::Dep<Greeting>>;
    void Inject(std::shared_ptr<Greeting> greeting) { m_greeting = greeting->text; }
    void InjectDependencies(engine::DiContainer& container) override { container.InjectDeclared(*this); }

    std::string m_label;
    std::string m_greeting;

protected:
    void Awake() override { Journal().Add("Awake " + m_label + ":" + m_greeting); }
};

/// Takes the scene's greeting and its own instance's nickname.
class Badge : public engine::Behaviour, public engine::IInjectable {
public:
    using InjectDeps = engine::Deps<engine::Dep<Greeting>, engine::Dep<Nickname>>;
    void Inject(std::shared_ptr<Greeting> greeting, std::shared_ptr<Nickname> nickname) {
        m_text = greeting->text + " " + nickname->text;
    }
    void InjectDependencies(engine::DiContainer& container) override { container.InjectDeclared(*this); }

    std::string m_text;

protected:
    void Awake() override { Journal().Add("Awake badge:" + m_text); }
};

/// A scene service ticked by its container's kernel and disposed with it.
class Clockwork : public engine::ITickable, public engine::IDisposable {
public:
    void Tick() override { ++ticks; }
    void Dispose() override { Journal().Add("disposed"); }
    int ticks = 0;
};

} // namespace contexttest

/*
 * Adds the game's own bindings on top of the inherited configuration. Read takes the player
 * template reference from the asset's fields, and InstallBindings then uses it, so Read has to
 * come first. The signals are declared during the installation itself, while the player is bound
 * from a load callback and may become resolvable only later. BindPlayer creates the instance and
 * binds the first component that is a player.
 */
#include "game/loop/GameInstaller.h"

#include "engine/assets/AssetOperationHandle.h"
#include "engine/assets/AssetReadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/TemplateInjection.h"
#include "engine/signals/SignalBus.h"
#include "game/loop/GameSignals.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<GameInstaller>("GameInstaller")
                       .FullName("Quarn.Game.Installers.GameInstaller")
                       .Base<framework::ConfigsInstaller>();

} // namespace

void GameInstaller::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    ConfigsInstaller::Read(fields, context);
    context.ReadField(fields, "m_playerTemplateReference", m_playerTemplateReference);
}

void GameInstaller::InstallBindings(engine::DiContainer& container) {
    ConfigsInstaller::InstallBindings(container);
    // An unset reference skips the player without an error; the signals below are declared all the
    // same.
    if (m_playerTemplateReference.RuntimeKeyIsValid()) {
        // The callback holds the container weakly, so a pending load does not keep it alive. If
        // the container is gone when the load completes, lock() returns null and no player is
        // created.
        std::weak_ptr<engine::DiContainer> weak = container.shared_from_this();
        engine::AssetOperationHandle handle = m_playerTemplateReference.LoadAssetAsync(nullptr);
        handle.Completed().Add([this, weak](const engine::AssetOperationHandle& done) {
            if (auto alive = weak.lock()) {
                BindPlayer(*alive, done.Result());
            }
        });
    }
    if (auto signals = container.TryResolve<engine::SignalBus>()) {
        DeclareSignals(*signals);
    } else {
        engine::Log::Error(
            "ERROR: GameInstaller: InstallBindings: no signal bus; the gameplay signals are not declared");
    }
}

// PushSignal, ProjectionPromptLookSignal and ReviewSignal are all aliases of int, so only the id
// tells them apart: firing or subscribing with the wrong id still compiles. DummySignalData is a
// type of its own and needs no id.
void GameInstaller::DeclareSignals(engine::SignalBus& signals) {
    signals.DeclareSignal<PushSignal>().WithId(GameSignals::OnPush).OptionalSubscriber();
    signals.DeclareSignal<ProjectionPromptLookSignal>()
        .WithId(GameSignals::OnProjectionPromptLook)
        .OptionalSubscriber();
    signals.DeclareSignal<ReviewSignal>().WithId(GameSignals::OnReview).OptionalSubscriber();
    signals.DeclareSignal<NearWallSignal>().WithId(GameSignals::OnNearWall).OptionalSubscriber();
    signals.DeclareSignal<PersonKilledSignal>().WithId(GameSignals::PersonKilled).OptionalSubscriber();
    signals.DeclareSignal<DummySignalData>().OptionalSubscriber();
    signals.DeclareSignal<SelectedSignal>().WithId(GameSignals::OnSelected).OptionalSubscriber();
    signals.DeclareSignal<CatapultPowerSignal>().WithId(GameSignals::CatapultPower).OptionalSubscriber();
}

// Checks the template and the registered player type before creating anything, so a failed load
// leaves no stray object behind. The type is looked up by name, which lets this code bind the
// player without including its class.
void GameInstaller::BindPlayer(engine::DiContainer& container, const engine::AssetObject& loaded) {
    const auto playerTemplate = loaded.As<engine::ObjectTemplate>();
    const engine::TypeInfo* playerType = engine::TypeRegistry::Instance().Find(PlayerTypeName);
    if (playerTemplate == nullptr || playerType == nullptr) {
        engine::Log::Error("ERROR: GameInstaller: BindPlayer: the player template " +
                           m_playerTemplateReference.ToString() + " did not load as a template with a '" +
                           PlayerTypeName + "'");
        return;
    }
    engine::GameObject* instance = engine::InstantiateTemplate(container, *playerTemplate);
    if (instance == nullptr) {
        return;
    }
    // The binding points at the instance for the whole run: it must outlive the start scene it is made in.
    engine::GameObject::DontDestroyOnLoad(*instance);
    for (engine::Component* component : instance->GetComponents<engine::Component>()) {
        // The lookup uses the component's runtime class, so a class derived from the player type
        // matches too and is bound as itself, with the player type as an extra key. The void
        // pointer made by dynamic_cast is the address of the complete object, which fits that
        // runtime class even under multiple inheritance.
        const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeid(*component));
        if (type != nullptr && type->IsA(*playerType)) {
            // The instance owns its components: the binding only points at the player, as its runtime class.
            container.BindInstance(
                *type, std::shared_ptr<void>(std::shared_ptr<void>(), dynamic_cast<void*>(component)),
                {playerType});
            // The first match ends the search; further player components on the same instance are
            // not bound.
            return;
        }
    }
    engine::Log::Error("ERROR: GameInstaller: BindPlayer: the player template has no '" +
                       std::string(PlayerTypeName) + "' component");
}

} // namespace game

/*
 * Sets up the UI services in the container. InstallBindings first settles the config, then makes
 * or finds the UIManager on a scene object and binds it, and then binds the awaiter, popup, coin
 * and level services, the command factories and the signals. The static helpers use only their
 * arguments, so they can be called without an Installer.
 */
#include "ui/manager/Installer.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/RectTransform.h"
#include "framework/profile/User.h"
#include "ui/coins/CoinsAwaiter.h"
#include "ui/coins/UserCoinsBalance.h"
#include "ui/loading/UILoadingAwaiter.h"
#include "ui/manager/CoreUIConfig.h"
#include "ui/manager/UIManager.h"
#include "ui/manager/UIManagerModulePanels.h"
#include "ui/panels/PanelSignals.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/widgets/UserPlayerLevel.h"

namespace ui {

// Either pointer may be null; InstallBindings picks the fallback for each.
Installer::Installer(std::shared_ptr<const engine::ObjectTemplate> uiManagerTemplate,
                     std::shared_ptr<CoreUIConfig> coreUIConfig)
    : _uiManagerTemplate(std::move(uiManagerTemplate)), m_coreUIConfig(std::move(coreUIConfig)) {}

void Installer::InstallBindings(engine::DiContainer& container) {
    container.Bind<CoreUIConfig>().FromInstance(m_coreUIConfig ? m_coreUIConfig
                                                               : std::make_shared<CoreUIConfig>());
    // Instantiate may yield no object. The manager and IModulePanels are then left unbound here,
    // while the other bindings are still made.
    engine::GameObject* managerObject = _uiManagerTemplate
                                            ? _uiManagerTemplate->Instantiate()
                                            : engine::GameObject::Create<engine::RectTransform>("UIManager");
    if (managerObject != nullptr && _uiManagerTemplate) {
        // One manager for the whole run: it goes by its own name, not as a copy.
        managerObject->SetName(_uiManagerTemplate->Name());
    }
    // A template that lacks the component gets one added and an error logged. The bare object made
    // without a template takes the same path, but silently, since that is its normal case.
    UIManager* manager = managerObject != nullptr ? managerObject->GetComponent<UIManager>() : nullptr;
    if (manager == nullptr && managerObject != nullptr) {
        if (_uiManagerTemplate) {
            engine::Log::Error("ui::Installer: the manager template has no UIManager; a bare one is added");
        }
        manager = managerObject->AddComponent<UIManager>();
    }
    if (manager != nullptr) {
        // Panels outlive every scene load, so their manager does too.
        engine::GameObject::DontDestroyOnLoad(manager->GetGameObject());
        BindManager(container, *manager);
    }
    // NonLazy has it built without anyone asking for it. It learns of overlays only from signals
    // it has subscribed to, so if it were built on first use it would miss an overlay already up.
    container.Bind<UILoadingAwaiter>().AsSingle().NonLazy();
    container.Bind<framework::ILoadingAwaiter>().To<UILoadingAwaiter>().AsSingle();
    container.Bind<framework::INotificationPopup>().To<NotificationPopup>().AsSingle();
    container.Bind<ICoinsBalance>().To<UserCoinsBalance>().AsSingle();
    container.Bind<IPlayerLevel>().To<UserPlayerLevel>().AsSingle();
    BindCommandFactories(container);
    DeclareSignals(container);
}

void Installer::BindManager(engine::DiContainer& container, UIManager& manager) {
    // The scene owns the component; the container only refers to it, and holders keep weak handles.
    std::shared_ptr<UIManager> shared(&manager, [](UIManager*) {});
    container.Bind<UIManager>().FromInstance(shared);
    // The component was created by its object and not by the container, so its dependencies have
    // to be supplied through this queue.
    container.QueueForInject(shared);
    // The module system gets an adapter with a handle to the manager, not the manager itself.
    container.Bind<framework::IModulePanels>().FromInstance(
        std::make_shared<UIManagerModulePanels>(engine::Handle<UIManager>(&manager)));
}

void Installer::BindCommandFactories(engine::DiContainer& container) {
    container.BindFactory<LoadPanelCommand::Factory>();
    container.BindFactory<ShowPanelCommand::Factory>();
    container.BindFactory<HidePanelCommand::Factory>();
    container.BindFactory<UnloadPanelCommand::Factory>();
    container.BindFactory<ChangePanelCommand::Factory>();
    container.BindFactory<UpdatePanelCommand::Factory>();
}

void Installer::DeclareSignals(engine::DiContainer& container) {
    // The bus must already be bound when this runs; without one no signal is declared.
    auto signalBus = container.Resolve<engine::SignalBus>();
    if (!signalBus) {
        return;
    }
    // The panel signals are marked as fine to fire with no listener. CoinsAwaiter below is
    // declared without that mark.
    signalBus->DeclareSignal<ShowPanelSignal>().OptionalSubscriber();
    signalBus->DeclareSignal<HidePanelSignal>().OptionalSubscriber();
    signalBus->DeclareSignal<StartHidePanelSignal>().OptionalSubscriber();
    signalBus->DeclareSignal<StartShowPanelSignal>().OptionalSubscriber();
    signalBus->DeclareSignal<CoinsAwaiter>();
}

} // namespace ui

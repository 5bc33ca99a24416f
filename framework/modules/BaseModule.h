#pragma once

#include "engine/core/Behaviour.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IInjectable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/signals/SignalBus.h"
#include "framework/modules/SubscriptionStage.h"
#include "framework/utils/SubscribersContainer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class DiContainer;
class TypeInfo;
} // namespace engine

namespace framework {

/// Base of the parts of a feature module (the module, its view, its UI): one lifecycle of init, load,
/// show and hide, subscriptions kept by stage, and the bindings that put the part into its container.
/// Every concrete part is registered in the type registry with its base chain.
class BaseModule : public engine::Behaviour, public engine::IInjectable {
public:
    /// Base of the arguments of a module's load and show.
    class AbstractArgs {
    public:
        virtual ~AbstractArgs() = default;
    };
    using ArgsPtr = std::shared_ptr<AbstractArgs>;
    using LoadCallback = std::function<void(bool success, BaseModule& module)>;
    using InjectDeps = engine::Deps<engine::OptionalDep<engine::SignalBus>>;

    ~BaseModule() override;

    void Inject(std::shared_ptr<engine::SignalBus> signalBus);
    /// Fills the part's members (InjectMembers), then runs Init; a second injection is ignored.
    void InjectDependencies(engine::DiContainer& container) final;

    SubscriptionStage CurrentSubscriptionStage() const { return m_currentSubscriptionStage; }
    const ArgsPtr& BaseArgs() const { return m_baseArgs; }
    /// Turns true when a load starts and false when it ends, so a second load is seen as one.
    engine::ReactiveProperty<bool>& LoadingAssets() { return m_loadingAssets; }
    engine::ReactiveProperty<bool>& IsShowed() { return m_isShowed; }
    const engine::ReactiveProperty<bool>& IsShowed() const { return m_isShowed; }
    SubscribersContainer& GetSubscribersContainer() { return m_subscribersContainer; }
    /// The container the part was bound into.
    const std::shared_ptr<engine::DiContainer>& Container() const { return m_container; }
    /// The simple name of the runtime class ("ShopModule").
    std::string TypeName() const;

    /// Injection step, run once after the part's members were injected: stage Inactive, then OnInit.
    void Init();
    void LoadAssets(ArgsPtr args, LoadCallback callback);
    void OnAssetsLoaded(bool result);
    void Show(std::function<void()> showCallback);
    void OnShowed();
    void Hide();

    /// Subscribes and keeps the subscription under the current stage, or under the key when one is given.
    template <typename Observable, typename Callback>
    void Subscribe(const Observable& observable, Callback callback, const void* subscriptionKey = nullptr) {
        m_subscribersContainer.Subscribe(observable, std::move(callback),
                                         subscriptionKey != nullptr ? subscriptionKey
                                                                    : StageKey(m_currentSubscriptionStage));
    }
    void FreeSubscribers() { m_subscribersContainer.FreeSubscribers(StageKey(m_currentSubscriptionStage)); }
    void FreeSubscribers(const void* subscriptionKey) {
        m_subscribersContainer.FreeSubscribers(subscriptionKey);
    }

    /// Binds the part into the container: its base class plainly (and under its type name when the runtime
    /// class is a subclass), then every class of its chain down to the base class.
    void InstallBindings(const std::shared_ptr<engine::DiContainer>& container);

protected:
    /// Injects the most derived class's declared dependencies: parts that declare their own InjectDeps
    /// override it with container.InjectDeclared(*this) and chain their Inject to their base's.
    virtual void InjectMembers(engine::DiContainer& container);
    virtual void OnInit() {}
    virtual void OnDeInit() {}
    virtual ArgsPtr CreateDefaultArgs() { return nullptr; }
    virtual void OnLoadAssets() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    /// The class the part is registered under (Module, ModuleViewBase, DependedUiBase).
    virtual const engine::TypeInfo& BaseClass() const = 0;
    virtual void OnBindingBase(engine::DiContainer& container, const engine::TypeInfo& type) {
        OnAnyBindingBase(container, type);
    }
    virtual void OnBindingBaseInterfaces(engine::DiContainer& container, const engine::TypeInfo& type) {
        OnAnyBindingBase(container, type);
    }
    virtual void OnBindingBaseWithId(engine::DiContainer& container, const engine::TypeInfo& type) {
        OnAnyBindingBase(container, type);
    }
    virtual void OnAnyBindingBase(engine::DiContainer&, const engine::TypeInfo&) {}
    virtual void OnBindingInherited(engine::DiContainer& container, const engine::TypeInfo& type) = 0;

    void OnDestroy() override;

    std::shared_ptr<engine::SignalBus> m_signalBus;

private:
    static const void* StageKey(SubscriptionStage stage);
    /// This part as its runtime class, not owning: the part's object owns it.
    std::shared_ptr<void> SelfAsRuntimeClass() const;

    SubscriptionStage m_currentSubscriptionStage = SubscriptionStage::None;
    ArgsPtr m_baseArgs;
    engine::ReactiveProperty<bool> m_loadingAssets{false};
    engine::ReactiveProperty<bool> m_isShowed{false};
    SubscribersContainer m_subscribersContainer;
    /// Every caller of a load that has not ended yet hears its end.
    std::vector<LoadCallback> m_loadCallbacks;
    std::function<void()> m_showCallback;
    std::shared_ptr<engine::DiContainer> m_container;
    bool m_injected = false;
    bool m_deInitialized = false;
};

} // namespace framework

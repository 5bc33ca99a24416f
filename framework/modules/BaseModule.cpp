/*
 * Drives a module part through injection, load, show, hide and destruction, calling a virtual hook
 * at each step for the subclass's own work. The current stage decides which key a new subscription
 * is kept under, so hiding can drop what was subscribed while shown and leave the rest. Loads and
 * shows finish when OnAssetsLoaded and OnShowed are called, which is when the stored callbacks
 * run. InstallBindings separately publishes the part to a container under its base class and its
 * own types.
 */
#include "framework/modules/BaseModule.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/di/TypeName.h"
#include "engine/log/Log.h"

#include <array>

namespace framework {
namespace {

const auto regBaseModule = engine::TypeRegistration<BaseModule>("BaseModule")
                               .Base<engine::Behaviour>()
                               .Interface<engine::IInjectable>();

} // namespace

BaseModule::~BaseModule() = default;

void BaseModule::Inject(std::shared_ptr<engine::SignalBus> signalBus) {
    m_signalBus = std::move(signalBus);
}

void BaseModule::InjectDependencies(engine::DiContainer& container) {
    if (m_injected) {
        return;
    }
    // Set before injecting, so a call that comes back here during injection returns at once.
    m_injected = true;
    InjectMembers(container);
    Init();
}

void BaseModule::InjectMembers(engine::DiContainer& container) {
    container.InjectDeclared(*this);
}

std::string BaseModule::TypeName() const {
    // typeid on the dereferenced object gives the runtime class, so a subclass gets its own name
    // even though this code is in the base.
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeid(*this));
    return type != nullptr ? type->Name() : engine::TypeName(typeid(*this));
}

// Only the addresses of the static chars matter: each stage gets its own pointer, the same for all
// parts, and the contents are not read.
const void* BaseModule::StageKey(SubscriptionStage stage) {
    static const std::array<char, 3> keys{};
    return &keys[static_cast<std::size_t>(stage)];
}

void BaseModule::Init() {
    m_currentSubscriptionStage = SubscriptionStage::Inactive;
    OnInit();
}

void BaseModule::LoadAssets(ArgsPtr args, LoadCallback callback) {
    if (callback) {
        // Stored before OnLoadAssets, which may finish the load before it returns. A second caller
        // during a load is added to the list, and one OnAssetsLoaded answers both.
        m_loadCallbacks.push_back(std::move(callback));
    }
    m_baseArgs = args != nullptr ? std::move(args) : CreateDefaultArgs();
    m_loadingAssets.SetValue(true);
    OnLoadAssets();
}

void BaseModule::OnAssetsLoaded(bool result) {
    // The load has ended: a later load shows as a new change to every watcher.
    m_loadingAssets.SetValue(false);
    // The list is emptied before the calls, so a callback that starts another load registers for
    // that load and does not disturb this loop.
    const std::vector<LoadCallback> callbacks = std::move(m_loadCallbacks);
    m_loadCallbacks.clear();
    for (const LoadCallback& callback : callbacks) {
        callback(result, *this);
    }
}

void BaseModule::Show(std::function<void()> showCallback) {
    m_showCallback = std::move(showCallback);
    // The stage changes before OnShow so that subscriptions made there fall under Show and are
    // freed by Hide; watchers of IsShowed hear of it only after OnShow has returned.
    m_currentSubscriptionStage = SubscriptionStage::Show;
    OnShow();
    m_isShowed.SetValue(true);
}

void BaseModule::OnShowed() {
    if (m_showCallback) {
        // Runs a copy, because the callback may call Show again and replace the stored function
        // while it is still executing.
        std::function<void()> callback = m_showCallback;
        callback();
    }
}

void BaseModule::Hide() {
    // Watchers are told first, while the Show subscriptions and the arguments still exist; OnHide
    // can still read BaseArgs, which is cleared after it.
    m_isShowed.SetValue(false);
    m_subscribersContainer.FreeSubscribers(StageKey(SubscriptionStage::Show));
    OnHide();
    m_baseArgs = nullptr;
    m_currentSubscriptionStage = SubscriptionStage::Inactive;
}

void BaseModule::OnDestroy() {
    if (m_deInitialized) {
        return;
    }
    m_deInitialized = true;
    // Runs before the Inactive subscriptions go, so the hook can still rely on them.
    OnDeInit();
    m_subscribersContainer.FreeSubscribers(StageKey(SubscriptionStage::Inactive));
    m_currentSubscriptionStage = SubscriptionStage::None;
}

std::shared_ptr<void> BaseModule::SelfAsRuntimeClass() const {
    // The cast to void gives the address of the whole object, which can differ from this under
    // multiple inheritance. The aliasing constructor with an empty owner makes a pointer that
    // never deletes the part.
    return std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<void*>(dynamic_cast<const void*>(this)));
}

void BaseModule::InstallBindings(const std::shared_ptr<engine::DiContainer>& container) {
    m_container = container;
    const engine::TypeInfo* runtime = engine::TypeRegistry::Instance().Find(typeid(*this));
    if (runtime == nullptr) {
        engine::Log::Error("BaseModule::InstallBindings: '" + engine::TypeName(typeid(*this)) +
                           "' is not in the type registry; it is not bound");
        return;
    }
    const engine::TypeInfo& base = BaseClass();
    const std::shared_ptr<void> self = SelfAsRuntimeClass();
    container->BindInstance(*runtime, self, {&base});
    OnBindingBase(*container, base);
    // A part that is exactly its base class needs no id or chain bindings, only its interfaces,
    // and those only if it has some.
    if (runtime == &base) {
        std::vector<const engine::TypeInfo*> interfaces = base.AllInterfaces();
        if (!interfaces.empty()) {
            container->BindInstance(*runtime, self, interfaces);
        }
        OnBindingBaseInterfaces(*container, base);
        return;
    }
    container->BindInstance(*runtime, self, {&base}, runtime->Name());
    OnBindingBaseWithId(*container, base);
    // Walks from the runtime class towards the base, which is already bound. Only the runtime
    // class brings its interfaces, as AllInterfaces is asked once. Abstract ancestors are skipped:
    // for C, abstract B, A, then the base, the loop binds C and A.
    for (const engine::TypeInfo* type = runtime; type != nullptr && type != &base;) {
        std::vector<const engine::TypeInfo*> contracts;
        if (type == runtime) {
            contracts = type->AllInterfaces();
        }
        contracts.push_back(type);
        container->BindInstance(*runtime, self, contracts);
        OnBindingInherited(*container, *type);
        do {
            type = type->Base();
        } while (type != nullptr && type != &base && type->IsAbstract());
    }
}

} // namespace framework

#pragma once

#include "engine/di/BindingGroup.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IInjectable.h"
#include "engine/di/Kernel.h"
#include "engine/di/TypeName.h"
#include "engine/log/Log.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class ObjectTemplate;

template <typename C>
class ConcreteBinder;
template <typename... Contracts>
class ContractBinder;
template <typename F, typename Base>
class FactoryBinder;
template <typename I>
class DecoratorBinder;

/// A template that may still be loading, as the asset side hands it to a binding.
struct PendingTemplate {
    /// Names it in messages (its address).
    std::string name;
    /// The template once it has loaded, null before (and after a failed load).
    std::function<std::shared_ptr<const ObjectTemplate>()> loaded;
    /// Calls the callback once the template has loaded (at once when it already has; never when it fails).
    std::function<void(std::function<void()>)> whenLoaded;
};

/// Makes a new instance of an object template under a child container of `container` and returns the
/// component of `componentType` on its root (pointing at that type), or null. Supplied by the scene layer;
/// the instance belongs to its scene, so the result does not own it.
using TemplateInstantiator =
    std::function<std::shared_ptr<void>(const std::shared_ptr<const ObjectTemplate>& objectTemplate,
                                        std::type_index componentType, DiContainer& container)>;

/// The dependency-injection container: bindings by type and id, resolved here first and then
/// through the parent chain (application-wide, scene, template instance).
class DiContainer : public std::enable_shared_from_this<DiContainer> {
    struct PrivateTag {};

public:
    DiContainer(PrivateTag, std::string name, std::shared_ptr<DiContainer> parent);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    static std::shared_ptr<DiContainer> Create(std::string name);
    std::shared_ptr<DiContainer> CreateSubContainer(std::string name);

    const std::string& Name() const { return m_name; }
    DiContainer* Parent() const { return m_parent.get(); }
    /// True once FinishInstall ran: later queued objects are injected at once, non-lazy bindings made at
    /// once.
    bool IsInstalled() const { return m_installed; }
    /// The container's initialisable, tickable and disposable services; a frame system for the loop.
    engine::Kernel& Kernel() { return m_kernel; }

    // Bindings ---------------------------------------------------------------------------------------

    /// Binds the contracts; the concrete type is the first contract until To<C>() or a From... says
    /// otherwise.
    template <typename... Contracts>
    ContractBinder<Contracts...> Bind();
    /// Binds every interface the type registry knows for C.
    template <typename C>
    ConcreteBinder<C> BindInterfacesTo();
    template <typename C>
    ConcreteBinder<C> BindInterfacesAndSelfTo();
    /// Binds a factory class deriving from PlaceholderFactory; its products are made through this container.
    template <typename F>
    FactoryBinder<F, typename F::FactoryBase> BindFactory();
    /// Wraps every binding of I in this container: consumers receive the decorator, which receives the inner
    /// one.
    template <typename I>
    DecoratorBinder<I> Decorate();
    /// Order of C among initialisables, tickables and disposables of this container (and its children).
    template <typename C>
    void BindExecutionOrder(int order) {
        m_executionOrders[typeid(C)] = order;
    }
    /// Binds an object known by its registered runtime type (a configuration asset made by type name)
    /// under that type and every interface of it; `instance` points at the object as that type.
    void BindInterfacesAndSelfToInstance(const TypeInfo& type, std::shared_ptr<void> instance,
                                         std::string_view id = {});
    /// The same under chosen contracts only (each the type itself, a base or an interface of it).
    void BindInstance(const TypeInfo& type, std::shared_ptr<void> instance,
                      const std::vector<const TypeInfo*>& contracts, std::string_view id = {});
    /// Removes this container's bindings of T under the id; false when there were none.
    template <typename T>
    bool Unbind(std::string_view id = {}) {
        return UnbindErased(typeid(T), id);
    }
    /// True when T is bound under the id here or in a parent.
    template <typename T>
    bool HasBinding(std::string_view id = {}) const {
        return HasBindingErased(typeid(T), id);
    }

    // Resolving --------------------------------------------------------------------------------------

    /// The bound T; a missing binding logs an error naming type, id and container, and gives null.
    template <typename T>
    std::shared_ptr<T> Resolve(std::string_view id = {}) {
        return ResolveFor<T>(id, {}, true);
    }
    /// The bound T, or null without an error.
    template <typename T>
    std::shared_ptr<T> TryResolve(std::string_view id = {}) {
        return ResolveFor<T>(id, {}, false);
    }
    /// Resolve by runtime type: the object as that type, or null (with an error when required).
    std::shared_ptr<void> ResolveType(std::type_index type, std::string_view id = {}, bool required = true) {
        return ResolveErased(type, id, {}, required);
    }
    /// Every T bound under the id: this container's bindings in binding order, then the parents'.
    template <typename T>
    std::vector<std::shared_ptr<T>> ResolveAll(std::string_view id = {}) {
        return ResolveAllFor<T>(id, {});
    }

    /// A new T built as T(args..., constructor dependencies...), then given its inject method's dependencies.
    /// Null (with an error) when a required dependency is missing.
    template <typename T, typename... Args>
    std::shared_ptr<T> Instantiate(Args&&... args) {
        auto object = Construct<T>(std::forward<Args>(args)...);
        if (object) {
            Inject(*object);
        }
        return object;
    }
    /// Instantiate without the inject step.
    template <typename T, typename... Args>
    std::shared_ptr<T> Construct(Args&&... args);

    /// Fills an existing object now: its IInjectable override, else its declared inject method.
    template <typename T>
    void Inject(T& object);
    /// Runs T's declared inject method with its dependencies (what IInjectable overrides call).
    template <typename T>
    void InjectDeclared(T& object);
    /// Injects the object when installing ends (at once when already installed); each object once.
    template <typename T>
    void QueueForInject(std::shared_ptr<T> object);
    /// The same for an object this container does not own (a scene component): identity keeps each object
    /// injected once, inject does the work and checks the object is still there.
    void QueueInjection(const void* identity, std::function<void(DiContainer&)> inject);

    /// Ends installing: injects the queued objects in queue order, then makes the non-lazy bindings (those
    /// whose source is not ready wait for it).
    void FinishInstall();
    /// A group's source got ready: a non-lazy group is made now when installing has ended.
    void SourceReady(BindingGroup& group);
    /// Tears down: children first, then the kernel's disposables in execution order, then every binding.
    void Dispose();
    bool IsDisposed() const { return m_disposed; }

    /// The scene layer's way of instantiating object templates; looked up through the parents.
    void SetTemplateInstantiator(TemplateInstantiator instantiator) {
        m_templateInstantiator = std::move(instantiator);
    }
    const TemplateInstantiator* FindTemplateInstantiator() const;

    // Used by binders and the kernel -----------------------------------------------------------------

    std::shared_ptr<BindingGroup> AddGroup(std::vector<ContractCast> contracts, std::type_index concrete);
    /// Makes or returns the group's object (as the concrete type), with cycle detection.
    std::shared_ptr<void> GroupInstance(BindingGroup& group, const InjectContext& context);
    /// A single binding from an instance makes that instance the container's single of its concrete type.
    void ShareSingleInstance(const BindingGroup& group);
    /// Wraps an inner object (as the contract) into its decorator (as the contract).
    using Decorator = std::function<std::shared_ptr<void>(DiContainer&, const std::shared_ptr<void>&)>;
    void AddDecorator(std::type_index contract, Decorator decorate);
    /// Execution order of a concrete type: this container's table, then the parents', else 0.
    int ExecutionOrderOf(std::type_index concrete) const;
    /// This container's own objects bound as the contract, with their concrete types, in binding order.
    std::vector<std::pair<std::shared_ptr<void>, std::type_index>> ResolveLocal(std::type_index contract);

    template <typename T>
    std::shared_ptr<T> ResolveFor(std::string_view id, const InjectContext& context, bool required);
    template <typename T>
    std::vector<std::shared_ptr<T>> ResolveAllFor(std::string_view id, const InjectContext& context);

private:
    /// One contract of one group, as the index stores it.
    struct Binding {
        std::shared_ptr<BindingGroup> group;
        std::size_t contract = 0;
    };

    std::shared_ptr<void> ResolveErased(std::type_index type, std::string_view id,
                                        const InjectContext& context, bool required);
    std::vector<std::shared_ptr<void>> ResolveAllErased(std::type_index type, std::string_view id,
                                                        const InjectContext& context);
    /// The binding a single resolve picks here: a matching conditional one before an unconditional one.
    bool FindBinding(std::type_index type, std::string_view id, const InjectContext& context, Binding& found);
    std::shared_ptr<void> Produce(const Binding& binding, const InjectContext& context);
    std::shared_ptr<void> ApplyDecorators(BindingGroup& group, std::size_t contract,
                                          std::shared_ptr<void> view);
    static bool Matches(const BindingGroup& group, std::string_view id, const InjectContext& context);
    bool UnbindErased(std::type_index type, std::string_view id);
    bool HasBindingErased(std::type_index type, std::string_view id) const;
    DiContainer& Root();

    template <typename Consumer, typename... D>
    std::tuple<typename D::Value...> ResolveDeps(Deps<D...>, bool& ok);
    template <typename D>
    typename D::Value ResolveDependency(const InjectContext& context, bool& ok);

    struct QueuedInjection {
        const void* object;
        std::function<void(DiContainer&)> inject;
    };

    std::string m_name;
    std::shared_ptr<DiContainer> m_parent;
    std::vector<std::weak_ptr<DiContainer>> m_children;
    std::unordered_map<std::type_index, std::vector<Binding>> m_bindings;
    std::vector<std::shared_ptr<BindingGroup>> m_groups;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_singles;
    std::unordered_map<std::type_index, std::vector<Decorator>> m_decorators;
    std::unordered_map<std::type_index, int> m_executionOrders;
    std::vector<QueuedInjection> m_injectQueue;
    /// Type names of the objects being made, outermost first (kept on the root), for cycle messages.
    std::vector<std::string> m_buildStack;
    TemplateInstantiator m_templateInstantiator;
    engine::Kernel m_kernel;
    bool m_installed = false;
    bool m_disposed = false;
};

// ---------------------------------------------------------------------------------------------------

template <typename T>
std::shared_ptr<T> DiContainer::ResolveFor(std::string_view id, const InjectContext& context, bool required) {
    if constexpr (std::is_same_v<T, DiContainer>) {
        if (id.empty() && !HasBinding<DiContainer>()) {
            return shared_from_this();
        }
    }
    return std::static_pointer_cast<T>(ResolveErased(typeid(T), id, context, required));
}

template <typename T>
std::vector<std::shared_ptr<T>> DiContainer::ResolveAllFor(std::string_view id,
                                                           const InjectContext& context) {
    std::vector<std::shared_ptr<T>> result;
    for (auto& object : ResolveAllErased(typeid(T), id, context)) {
        result.push_back(std::static_pointer_cast<T>(std::move(object)));
    }
    return result;
}

template <typename D>
typename D::Value DiContainer::ResolveDependency(const InjectContext& context, bool& ok) {
    if constexpr (D::all) {
        return ResolveAllFor<typename D::Type>(D::id, context);
    } else {
        auto value = ResolveFor<typename D::Type>(D::id, context, !D::optional);
        if (!value && !D::optional) {
            ok = false;
        }
        return value;
    }
}

template <typename Consumer, typename... D>
std::tuple<typename D::Value...> DiContainer::ResolveDeps(Deps<D...>, bool& ok) {
    [[maybe_unused]] const InjectContext context{&typeid(Consumer)};
    // Braced initialisation resolves the dependencies left to right.
    return std::tuple<typename D::Value...>{ResolveDependency<D>(context, ok)...};
}

template <typename T, typename... Args>
std::shared_ptr<T> DiContainer::Construct(Args&&... args) {
    if constexpr (HasConstructorDeps<T>) {
        bool ok = true;
        auto deps = ResolveDeps<T>(typename T::ConstructorDeps{}, ok);
        if (!ok) {
            Log::Error("DiContainer '" + m_name + "': cannot create '" + TypeName<T>() +
                       "': a required dependency is missing");
            return nullptr;
        }
        return std::apply(
            [&](auto&... resolved) {
                return std::make_shared<T>(std::forward<Args>(args)..., std::move(resolved)...);
            },
            deps);
    } else {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }
}

template <typename T>
void DiContainer::Inject(T& object) {
    if constexpr (std::is_base_of_v<IInjectable, T>) {
        static_cast<IInjectable&>(object).InjectDependencies(*this);
    } else {
        InjectDeclared(object);
    }
}

template <typename T>
void DiContainer::InjectDeclared(T& object) {
    if constexpr (HasInjectDeps<T>) {
        bool ok = true;
        auto deps = ResolveDeps<T>(typename T::InjectDeps{}, ok);
        if (!ok) {
            Log::Error("DiContainer '" + m_name + "': not injecting '" + TypeName<T>() +
                       "': a required dependency is missing");
            return;
        }
        std::apply([&](auto&... resolved) { object.Inject(std::move(resolved)...); }, deps);
    }
}

template <typename T>
void DiContainer::QueueForInject(std::shared_ptr<T> object) {
    if (!object) {
        Log::Error("DiContainer '" + m_name + "': QueueForInject of a null '" + TypeName<T>() + "'");
        return;
    }
    const void* address = object.get();
    QueueInjection(address,
                   [object = std::move(object)](DiContainer& container) { container.Inject(*object); });
}

} // namespace engine

#include "engine/di/ConcreteBinder.h"
#include "engine/di/ContractBinder.h"
#include "engine/di/DecoratorBinder.h"
#include "engine/di/FactoryBinder.h"

namespace engine {

template <typename... Contracts>
ContractBinder<Contracts...> DiContainer::Bind() {
    static_assert(sizeof...(Contracts) > 0, "Bind needs at least one contract");
    return ContractBinder<Contracts...>(*this);
}

template <typename C>
ConcreteBinder<C> DiContainer::BindInterfacesTo() {
    return ConcreteBinder<C>::ForRegisteredInterfaces(*this, false);
}

template <typename C>
ConcreteBinder<C> DiContainer::BindInterfacesAndSelfTo() {
    return ConcreteBinder<C>::ForRegisteredInterfaces(*this, true);
}

template <typename F>
FactoryBinder<F, typename F::FactoryBase> DiContainer::BindFactory() {
    return FactoryBinder<F, typename F::FactoryBase>(*this);
}

template <typename I>
DecoratorBinder<I> DiContainer::Decorate() {
    return DecoratorBinder<I>(*this);
}

} // namespace engine

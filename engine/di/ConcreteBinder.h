#pragma once

// Included by DiContainer.h once the container is complete.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// Makes the group build C through the container: construct, then (once kept) run its inject method.
template <typename C>
void UseConstructionOf(BindingGroup& group) {
    group.create = [](DiContainer& container, const InjectContext&) -> std::shared_ptr<void> {
        if constexpr (std::is_abstract_v<C>) {
            Log::Error("DiContainer '" + container.Name() + "': cannot create abstract '" + TypeName<C>() +
                       "'; bind it To<> a concrete type or From... an instance");
            return nullptr;
        } else if constexpr (HasConstructorDeps<C> || std::is_default_constructible_v<C>) {
            return container.Construct<C>();
        } else {
            Log::Error("DiContainer '" + container.Name() + "': '" + TypeName<C>() +
                       "' has no default constructor and declares no ConstructorDeps");
            return nullptr;
        }
    };
    group.inject = [](DiContainer& container, void* object) { container.Inject(*static_cast<C*>(object)); };
}

/// Configures one bind statement whose concrete type is C: where the object comes from, its id,
/// scope and conditions. Every call returns the binder, so they chain in any order.
template <typename C>
class ConcreteBinder {
public:
    ConcreteBinder(DiContainer& container, std::shared_ptr<BindingGroup> group)
        : m_container(container), m_group(std::move(group)) {}

    /// Binds every interface the type registry knows for C (and C itself when asked).
    static ConcreteBinder ForRegisteredInterfaces(DiContainer& container, bool withSelf) {
        std::vector<ContractCast> contracts;
        const TypeInfo* info = TypeRegistry::Instance().Find<C>();
        if (info == nullptr) {
            Log::Error("DiContainer '" + container.Name() + "': '" + TypeName<C>() +
                       "' is not in the type registry, so its interfaces are unknown");
        } else {
            for (const TypeInfo* iface : info->AllInterfaces()) {
                contracts.push_back({iface->Index(), nullptr, info, iface});
            }
        }
        if (withSelf) {
            contracts.push_back({typeid(C), &UpcastTo<C, C>});
        }
        auto group = container.AddGroup(std::move(contracts), typeid(C));
        UseConstructionOf<C>(*group);
        return ConcreteBinder(container, std::move(group));
    }

    ConcreteBinder& WithId(std::string_view id) {
        m_group->id = std::string(id);
        return *this;
    }

    /// The given object, whatever the scope.
    ConcreteBinder& FromInstance(std::shared_ptr<C> instance) {
        if (!instance) {
            Log::Error("DiContainer '" + m_container.Name() + "': FromInstance of a null '" + TypeName<C>() +
                       "'");
            return *this;
        }
        m_group->instance = std::static_pointer_cast<void>(std::move(instance));
        m_group->fromInstance = true;
        m_container.ShareSingleInstance(*m_group);
        return *this;
    }

    /// The method's result (not injected further).
    ConcreteBinder& FromMethod(std::function<std::shared_ptr<C>(DiContainer&)> method) {
        return From([method = std::move(method)](DiContainer& container,
                                                 const InjectContext&) -> std::shared_ptr<void> {
            return method(container);
        });
    }

    /// The result of Create() on a new F made through the container.
    template <typename F>
    ConcreteBinder& FromFactory() {
        return From([](DiContainer& container, const InjectContext&) -> std::shared_ptr<void> {
            auto factory = container.Instantiate<F>();
            return factory ? std::shared_ptr<C>(factory->Create()) : nullptr;
        });
    }

    /// The C component on the root of a new instance of the template, made by the scene layer under a child
    /// container of this one; the instance belongs to its scene.
    ConcreteBinder& FromComponentInNewTemplate(std::shared_ptr<const ObjectTemplate> objectTemplate) {
        return From(MadeFrom(std::move(objectTemplate)));
    }

    /// The same from a template that may still be loading: the binding exists at once; resolving it before
    /// the template has loaded logs an error naming the template and gives null. Made non-lazily once both
    /// the load and installing have ended, whichever is later; nothing when the container is gone by then.
    ConcreteBinder& FromComponentInNewTemplate(PendingTemplate pending) {
        m_group->waitsForSource = true;
        From([loaded = pending.loaded, name = pending.name](
                 DiContainer& container, const InjectContext& context) -> std::shared_ptr<void> {
            std::shared_ptr<const ObjectTemplate> objectTemplate = loaded ? loaded() : nullptr;
            if (!objectTemplate) {
                Log::Error("DiContainer '" + container.Name() + "': '" + TypeName<C>() +
                           "' comes from the template '" + name + "', which has not loaded");
                return nullptr;
            }
            return MadeFrom(objectTemplate)(container, context);
        });
        if (pending.whenLoaded) {
            pending.whenLoaded([container = std::weak_ptr<DiContainer>(m_container.shared_from_this()),
                                group = std::weak_ptr<BindingGroup>(m_group)] {
                const auto owner = container.lock();
                const auto ready = group.lock();
                if (owner && ready) {
                    owner->SourceReady(*ready);
                }
            });
        }
        return *this;
    }

    ConcreteBinder& AsSingle() { return WithScope(BindingScope::Single); }
    ConcreteBinder& AsCached() { return WithScope(BindingScope::Cached); }
    ConcreteBinder& AsTransient() { return WithScope(BindingScope::Transient); }

    /// Made when installing ends (at once when the container has already finished installing).
    ConcreteBinder& NonLazy() {
        m_group->nonLazy = true;
        if (m_container.IsInstalled() && !m_group->waitsForSource) {
            m_container.GroupInstance(*m_group, {});
        }
        return *this;
    }

    /// Only consumers of type Consumer (or deriving from it, when both are registered) receive this binding.
    template <typename Consumer>
    ConcreteBinder& WhenInjectedInto() {
        m_group->whenInjectedInto = &typeid(Consumer);
        return *this;
    }

    /// Execution order of C among this container's initialisables, tickables and disposables.
    ConcreteBinder& WithExecutionOrder(int order) {
        m_container.template BindExecutionOrder<C>(order);
        return *this;
    }

protected:
    /// Makes the C component on a new instance of the template.
    static BindingGroup::Creator MadeFrom(std::shared_ptr<const ObjectTemplate> objectTemplate) {
        return [objectTemplate = std::move(objectTemplate)](DiContainer& container,
                                                            const InjectContext&) -> std::shared_ptr<void> {
            const TemplateInstantiator* instantiate = container.FindTemplateInstantiator();
            if (instantiate == nullptr || !objectTemplate) {
                Log::Error("DiContainer '" + container.Name() + "': cannot make '" + TypeName<C>() +
                           "' from a template: " +
                           (objectTemplate ? "no template instantiator is set" : "no template"));
                return nullptr;
            }
            return (*instantiate)(objectTemplate, typeid(C), container);
        };
    }

    /// Replaces where the object comes from; such objects are not injected by the container.
    ConcreteBinder& From(BindingGroup::Creator create) {
        m_group->create = std::move(create);
        m_group->inject = nullptr;
        return *this;
    }

    ConcreteBinder& WithScope(BindingScope scope) {
        m_group->scope = scope;
        m_container.ShareSingleInstance(*m_group);
        return *this;
    }

    DiContainer& m_container;
    std::shared_ptr<BindingGroup> m_group;
};

} // namespace engine

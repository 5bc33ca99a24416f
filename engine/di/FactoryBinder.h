/*
 * Sets up the binding of a factory class, from a chain of calls down to the function that makes
 * each product. The constructor adds the group to the container at once with a default creator,
 * and later calls in the chain change that same group, so the last choice of product source wins.
 * Work happens in two stages: the group's create function builds the factory object and hands it a
 * creator, and that creator makes products when it is called.
 */
#pragma once

// Included by DiContainer.h once the container is complete.

#include "engine/di/PlaceholderFactory.h"

#include <functional>
#include <memory>
#include <utility>

namespace engine {

template <typename F, typename Base>
class FactoryBinder;

/// The statement BindFactory<F>() starts. The factory is cached in its container; by default it makes
/// TProduct itself, To<Impl>() makes a subclass, FromFactory<Custom>() and FromMethod delegate.
template <typename F, typename TProduct, typename... Args>
class FactoryBinder<F, PlaceholderFactory<TProduct, Args...>> {
public:
    using Creator = typename PlaceholderFactory<TProduct, Args...>::Creator;

    explicit FactoryBinder(DiContainer& container)
        : m_group(container.AddGroup({ContractCast{typeid(F), &UpcastTo<F, F>}}, typeid(F))) {
        m_group->scope = BindingScope::Cached;
        // An abstract product cannot go through To<TProduct>(), since the make_shared inside
        // Instantiate would not compile for it. The binding therefore starts with a creator that
        // logs and returns null until another source replaces it.
        if constexpr (std::is_abstract_v<TProduct>) {
            Using([](const std::weak_ptr<DiContainer>&) -> Creator {
                return [](Args...) -> std::shared_ptr<TProduct> {
                    Log::Error(
                        "PlaceholderFactory<" + TypeName<TProduct>() +
                        ">: the product is abstract; bind the factory To<>, FromFactory<> or FromMethod");
                    return nullptr;
                };
            });
        } else {
            To<TProduct>();
        }
    }

    FactoryBinder& WithId(std::string_view id) {
        m_group->id = std::string(id);
        return *this;
    }

    template <typename Impl>
    FactoryBinder& To() {
        static_assert(std::is_convertible_v<Impl*, TProduct*>, "To<Impl>: Impl must derive from the product");
        // The creator's arguments come first and the resolved constructor dependencies follow:
        // with Args = int, a call with 5 builds Impl(5, dependencies...) and then runs its inject
        // step. A missing required constructor dependency gives a null product.
        return Using([](const std::weak_ptr<DiContainer>& weak) -> Creator {
            return [weak](Args... args) -> std::shared_ptr<TProduct> {
                auto container = LiveContainer<Impl>(weak);
                return container ? container->template Instantiate<Impl>(std::forward<Args>(args)...)
                                 : nullptr;
            };
        });
    }

    /// Products come from a Custom : IFactory<TProduct, Args...>, made once through the container.
    template <typename Custom>
    FactoryBinder& FromFactory() {
        return Using([](const std::weak_ptr<DiContainer>& weak) -> Creator {
            // Runs while the factory object is being made, when Using still holds the container,
            // so the lock succeeds. If Custom cannot be built, the stored pointer stays null and
            // each later call returns null.
            std::shared_ptr<Custom> custom = weak.lock()->template Instantiate<Custom>();
            return [custom](Args... args) -> std::shared_ptr<TProduct> {
                return custom ? custom->Create(std::forward<Args>(args)...) : nullptr;
            };
        });
    }

    FactoryBinder& FromMethod(std::function<std::shared_ptr<TProduct>(DiContainer&, Args...)> method) {
        return Using([method = std::move(method)](const std::weak_ptr<DiContainer>& weak) -> Creator {
            return [weak, method](Args... args) -> std::shared_ptr<TProduct> {
                auto container = LiveContainer<TProduct>(weak);
                return container ? method(*container, std::forward<Args>(args)...) : nullptr;
            };
        });
    }

private:
    template <typename Made>
    static std::shared_ptr<DiContainer> LiveContainer(const std::weak_ptr<DiContainer>& weak) {
        // Both checks are needed: a disposed container can still be held by another owner, so a
        // successful lock alone does not mean it can make products. The returned pointer keeps it
        // alive during the creation.
        auto container = weak.lock();
        if (!container || container->IsDisposed()) {
            Log::Error("PlaceholderFactory<" + TypeName<Made>() +
                       ">: its container is gone, nothing created");
            return nullptr;
        }
        return container;
    }

    /// The factory object gets a creator made from the container that owns the binding; the creator
    /// holds it weakly, since the container owns the factory.
    template <typename MakeCreator>
    FactoryBinder& Using(MakeCreator makeCreator) {
        // Replaces whatever create function an earlier call set, which is how To<Impl>() overrides
        // the constructor's default.
        m_group->create = [makeCreator](DiContainer& container,
                                        const InjectContext&) -> std::shared_ptr<void> {
            auto factory = std::make_shared<F>();
            factory->SetCreator(makeCreator(std::weak_ptr<DiContainer>(container.shared_from_this())));
            return factory;
        };
        return *this;
    }

    std::shared_ptr<BindingGroup> m_group;
};

} // namespace engine

#pragma once

// Included by DiContainer.h once the container is complete.

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {

/// Casts the concrete type to a contract, or gives null when C is not one (reported when resolved).
template <typename C, typename Contract>
void* UpcastOrNull(void* concrete) {
    if constexpr (std::is_convertible_v<C*, Contract*>) {
        return UpcastTo<C, Contract>(concrete);
    } else {
        return nullptr;
    }
}

/// The statement Bind<Contracts...>() starts; its concrete type is the first contract until
/// To<C>() or a From... form names another.
template <typename... Contracts>
class ContractBinder : public ConcreteBinder<std::tuple_element_t<0, std::tuple<Contracts...>>> {
    using First = std::tuple_element_t<0, std::tuple<Contracts...>>;
    using Base = ConcreteBinder<First>;

public:
    explicit ContractBinder(DiContainer& container)
        : Base(container,
               container.AddGroup({ContractCast{typeid(Contracts), &UpcastOrNull<First, Contracts>}...},
                                  typeid(First))) {
        UseConstructionOf<First>(*this->m_group);
    }

    /// Makes (or takes) a C for every contract.
    template <typename C>
    ConcreteBinder<C> To() {
        static_assert((std::is_convertible_v<C*, Contracts*> && ...),
                      "To<C>: C must derive from every contract");
        this->m_group->contracts = {ContractCast{typeid(Contracts), &UpcastTo<C, Contracts>}...};
        this->m_group->concrete = typeid(C);
        UseConstructionOf<C>(*this->m_group);
        return ConcreteBinder<C>(this->m_container, this->m_group);
    }

    template <typename X>
    ConcreteBinder<X> FromInstance(std::shared_ptr<X> instance) {
        auto binder = To<X>();
        binder.FromInstance(std::move(instance));
        return binder;
    }

    template <typename Method>
    auto FromMethod(Method method) {
        using X = typename std::invoke_result_t<Method, DiContainer&>::element_type;
        auto binder = To<X>();
        binder.FromMethod(std::move(method));
        return binder;
    }

    template <typename F>
    auto FromFactory() {
        using X = typename decltype(std::declval<F&>().Create())::element_type;
        auto binder = To<X>();
        binder.template FromFactory<F>();
        return binder;
    }
};

} // namespace engine

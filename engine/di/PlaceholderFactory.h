#pragma once

#include "engine/di/TypeName.h"
#include "engine/log/Log.h"

#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// Makes TProduct from runtime arguments; custom factories implement it and are bound with FromFactory.
template <typename TProduct, typename... Args>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual std::shared_ptr<TProduct> Create(Args... args) = 0;
};

/// Base of the factories products nest as T::Factory: Create passes the runtime arguments to the
/// product's constructor, and the container that bound the factory supplies its dependencies.
template <typename TProduct, typename... Args>
class PlaceholderFactory : public IFactory<TProduct, Args...> {
public:
    using Product = TProduct;
    using FactoryBase = PlaceholderFactory;
    using Creator = std::function<std::shared_ptr<TProduct>(Args...)>;

    std::shared_ptr<TProduct> Create(Args... args) final {
        if (!m_create) {
            Log::Error("PlaceholderFactory<" + TypeName<TProduct>() +
                       ">: not bound in a container, nothing created");
            return nullptr;
        }
        return m_create(std::forward<Args>(args)...);
    }

    /// Set by the container when it makes the factory.
    void SetCreator(Creator create) { m_create = std::move(create); }

private:
    Creator m_create;
};

} // namespace engine

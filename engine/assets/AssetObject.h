#pragma once

#include "engine/core/TypeRegistry.h"

#include <memory>
#include <typeindex>

namespace engine {

/// A loaded object of any registered type: the instance and what the type registry knows of it,
/// so it can be viewed as any of its bases or interfaces.
struct AssetObject {
    std::shared_ptr<void> object;
    const TypeInfo* type = nullptr;

    bool IsValid() const { return object != nullptr && type != nullptr; }

    /// The object as T, or null when it is not a T (or T is not registered).
    template <typename T>
    std::shared_ptr<T> As() const {
        if (!IsValid()) {
            return nullptr;
        }
        if (type->Index() == std::type_index(typeid(T))) {
            return std::static_pointer_cast<T>(object);
        }
        const TypeInfo* target = TypeRegistry::Instance().Find<T>();
        return target != nullptr ? std::static_pointer_cast<T>(type->Upcast(object, *target)) : nullptr;
    }

    bool IsA(const TypeInfo& target) const { return IsValid() && type->IsA(target); }

    /// Wraps an instance of a registered type; an unregistered one gives an invalid object.
    template <typename T>
    static AssetObject From(std::shared_ptr<T> instance) {
        return AssetObject{std::static_pointer_cast<void>(std::move(instance)),
                           TypeRegistry::Instance().Find<T>()};
    }
};

} // namespace engine

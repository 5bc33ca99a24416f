#pragma once

#include <functional>

#include <string>
#include <type_traits>

#include "engine/scene/FieldRegistry.h"
#include "engine/scene/FieldValue.h"

namespace engine {

/// Declares the serialisable fields of a component or plain record type once, next to its
/// TypeRegistration, so files can fill them by name:
///   static const auto moverFields = engine::FieldRegistration<Mover>()
///       .Field("m_speed", &Mover::m_speed)
///       .Field("m_target", &Mover::m_target);
/// Private members can be registered from the initialiser of a static member of the class.
/// A component type's registered bases declare their own fields; files may set them all.
template <typename T>
class FieldRegistration {
public:
    /// Without a name, messages use the type's registered name.
    explicit FieldRegistration(std::string typeName = {})
        : m_table(FieldRegistry::Instance().Add(typeid(T))) {
        const TypeInfo* type = TypeRegistry::Instance().Find<T>();
        m_table.SetTypeName(!typeName.empty() ? std::move(typeName)
                            : type != nullptr ? type->Name()
                                              : typeid(T).name());
    }

    template <typename M, typename C>
    FieldRegistration& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member belongs to the registered type or a base of it");
        m_table.Add(
            {std::move(name), [member](void* owner, const nlohmann::json& value, FieldReadContext& context) {
                 C& object = *static_cast<T*>(owner);
                 return ReadFieldValue(value, object.*member, context);
             }});
        return *this;
    }

    /// A value the file sets through a setter, for state that is not a plain member
    /// (a camera's settings, a renderer's material built from a description).
    template <typename V>
    FieldRegistration& Property(std::string name, std::function<void(T&, const V&)> setter) {
        m_table.Add({std::move(name), [setter = std::move(setter)](void* owner, const nlohmann::json& value,
                                                                   FieldReadContext& context) {
                         V read{};
                         if (!ReadFieldValue(value, read, context)) {
                             return false;
                         }
                         setter(*static_cast<T*>(owner), read);
                         return true;
                     }});
        return *this;
    }

private:
    FieldTable& m_table;
};

} // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class TypeRegistry;

/// What the engine knows of one registered class: names, bases, interfaces,
/// and how to create it and view it as one of its bases.
class TypeInfo {
public:
    /// Simple name, as scenes and modules refer to the class ("UIManager").
    const std::string& Name() const { return m_name; }
    /// Full name as saved data writes it ("Namespace.Inner.UIManager"); the simple name when none is set.
    const std::string& FullName() const { return m_fullName.empty() ? m_name : m_fullName; }
    /// The module part of a saved type tag ("Module" in "Full.Name, Module"); may be empty.
    const std::string& ModuleName() const { return m_module; }
    std::type_index Index() const { return m_index; }
    bool IsAbstract() const { return m_abstract; }
    bool IsInterface() const { return m_interface; }
    bool CanCreate() const { return static_cast<bool>(m_create); }

    /// The registered base class, or null.
    const TypeInfo* Base() const;
    /// Interfaces this class declares itself (not those of its bases).
    std::vector<const TypeInfo*> DeclaredInterfaces() const;
    /// Every interface of the class, its bases and its interfaces, each once, nearest first.
    std::vector<const TypeInfo*> AllInterfaces() const;
    /// Base chain from the direct base upwards.
    std::vector<const TypeInfo*> BaseChain() const;

    /// True when this is the other type, derives from it, or implements it.
    bool IsA(const TypeInfo& other) const;
    template <typename T>
    bool IsA() const;

    /// A new default-constructed instance, or null for abstract or non-default-constructible classes.
    std::shared_ptr<void> Create() const { return m_create ? m_create() : nullptr; }

    /// Views an instance of this type as the target type (a base or interface), adjusting the pointer.
    /// Null when the target is not among its bases.
    std::shared_ptr<void> Upcast(const std::shared_ptr<void>& instance, const TypeInfo& target) const;
    void* Upcast(void* instance, const TypeInfo& target) const;

private:
    friend class TypeRegistry;
    template <typename T>
    friend class TypeRegistration;

    struct Parent {
        std::type_index index;
        bool interface;
        void* (*cast)(void*);
    };

    explicit TypeInfo(std::type_index index) : m_index(index) {}

    std::string m_name;
    std::string m_fullName;
    std::string m_module;
    std::type_index m_index;
    bool m_abstract = false;
    bool m_interface = false;
    std::function<std::shared_ptr<void>()> m_create;
    std::vector<Parent> m_parents;
};

/// Every registered class of the process. Classes register from static
/// initialisers (see TypeRegistration) and are read-only afterwards.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    /// By simple name first, then by full name.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index index) const;
    template <typename T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }

    /// Every registered type that is the given one, derives from it or implements it.
    std::vector<const TypeInfo*> DerivedFrom(const TypeInfo& type) const;

    TypeInfo& Add(std::type_index index);

private:
    TypeRegistry() = default;
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> m_types;
    std::vector<const TypeInfo*> m_order;
};

/// Declares a class to the registry:
///   static const engine::TypeRegistration<UIManager> reg =
///       engine::TypeRegistration<UIManager>("UIManager").Base<Panel>().Interface<IUIManager>();
template <typename T>
class TypeRegistration {
public:
    explicit TypeRegistration(std::string name) : m_info(TypeRegistry::Instance().Add(typeid(T))) {
        m_info.m_name = std::move(name);
        m_info.m_abstract = std::is_abstract_v<T>;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            m_info.m_create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        }
    }

    /// Namespaced name and module, as saved type tags spell them.
    TypeRegistration& FullName(std::string fullName, std::string module = {}) {
        m_info.m_fullName = std::move(fullName);
        m_info.m_module = std::move(module);
        return *this;
    }

    template <typename B>
    TypeRegistration& Base() {
        static_assert(std::is_base_of_v<B, T>);
        m_info.m_parents.push_back({typeid(B), false, &CastTo<B>});
        return *this;
    }

    template <typename... I>
    TypeRegistration& Interface() {
        (AddInterface<I>(), ...);
        return *this;
    }

    /// Marks the class as an interface (pure abstract, implemented by others).
    TypeRegistration& AsInterface() {
        m_info.m_interface = true;
        return *this;
    }

private:
    template <typename B>
    static void* CastTo(void* p) {
        return static_cast<B*>(static_cast<T*>(p));
    }

    template <typename I>
    void AddInterface() {
        static_assert(std::is_base_of_v<I, T>);
        m_info.m_parents.push_back({typeid(I), true, &CastTo<I>});
    }

    TypeInfo& m_info;
};

template <typename T>
bool TypeInfo::IsA() const {
    const TypeInfo* other = TypeRegistry::Instance().Find<T>();
    return other != nullptr && IsA(*other);
}

} // namespace engine

/*
 * Builds console entries from typed callbacks and owns them in the order added. The property
 * methods differ only in the type and kind they hand to AddProperty, which wraps the callbacks
 * into the variant-based getter and setter of DebugOption; buttons have no value and skip that
 * step. Each option has its own allocation, so references and pointers to it stay valid while more
 * are added, until the container is destroyed.
 */
#include "engine/debug/DebugOptionContainer.h"

namespace engine {

// T must be the DebugValue alternative that belongs to the kind. Set is a separate parameter
// because strings are passed to their setter by const reference and the other types by value.
template <typename T, typename Set>
DebugOption& DebugOptionContainer::AddProperty(std::string category, std::string name, DebugOptionKind kind,
                                               std::function<T()> get, Set set,
                                               std::vector<std::string> enumNames) {
    DebugOption::Getter getter;
    // An empty callback must not be wrapped: the getter would then count as set, and Value would
    // call the empty function, which throws, instead of returning the kind's default.
    if (get) {
        getter = [get = std::move(get)] { return DebugValue(get()); };
    }
    DebugOption::Setter setter;
    // Left empty for the same reason, since IsReadOnly and SetValue test whether a setter exists.
    if (set) {
        // std::get throws if the variant holds another type; SetValue compares the kind first, so
        // the setter is reached only with a matching value.
        setter = [set = std::move(set)](const DebugValue& value) { set(std::get<T>(value)); };
    }
    m_options.push_back(std::make_unique<DebugOption>(std::move(category), std::move(name), kind,
                                                      std::move(getter), std::move(setter),
                                                      std::move(enumNames)));
    return *m_options.back();
}

DebugOption& DebugOptionContainer::AddBool(std::string category, std::string name, std::function<bool()> get,
                                           std::function<void(bool)> set) {
    return AddProperty<bool>(std::move(category), std::move(name), DebugOptionKind::Bool, std::move(get),
                             std::move(set));
}

DebugOption& DebugOptionContainer::AddInt(std::string category, std::string name, std::function<int()> get,
                                          std::function<void(int)> set) {
    return AddProperty<int>(std::move(category), std::move(name), DebugOptionKind::Int, std::move(get),
                            std::move(set));
}

DebugOption& DebugOptionContainer::AddFloat(std::string category, std::string name,
                                            std::function<float()> get, std::function<void(float)> set) {
    return AddProperty<float>(std::move(category), std::move(name), DebugOptionKind::Float, std::move(get),
                              std::move(set));
}

DebugOption& DebugOptionContainer::AddString(std::string category, std::string name,
                                             std::function<std::string()> get,
                                             std::function<void(const std::string&)> set) {
    return AddProperty<std::string>(std::move(category), std::move(name), DebugOptionKind::String,
                                    std::move(get), std::move(set));
}

DebugOption& DebugOptionContainer::AddEnum(std::string category, std::string name,
                                           std::vector<std::string> names, std::function<int()> get,
                                           std::function<void(int)> set) {
    // Enums travel as int, and the order of the names gives the numbers: with "Low", "High",
    // choosing "High" passes 1 to the setter.
    return AddProperty<int>(std::move(category), std::move(name), DebugOptionKind::Enum, std::move(get),
                            std::move(set), std::move(names));
}

DebugOption& DebugOptionContainer::AddButton(std::string category, std::string name,
                                             std::function<void()> action) {
    // This constructor sets the Button kind and leaves getter and setter empty, so a button also
    // reports itself as read-only.
    m_options.push_back(
        std::make_unique<DebugOption>(std::move(category), std::move(name), std::move(action)));
    return *m_options.back();
}

DebugOption* DebugOptionContainer::Find(const std::string& name) const {
    for (const auto& option : m_options) {
        // The category is not compared: if "Audio" and "Music" both have a "Volume", the one added
        // first is returned.
        if (option->Name() == name) {
            return option.get();
        }
    }
    return nullptr;
}

} // namespace engine

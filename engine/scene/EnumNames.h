#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// The names an enum's values have in scene and template files; filled once by EnumRegistration.
template <typename E>
class EnumNames {
public:
    static_assert(std::is_enum_v<E>);

    static std::vector<std::pair<std::string, E>>& Values() {
        static std::vector<std::pair<std::string, E>> values;
        return values;
    }
    static const E* Find(std::string_view name) {
        for (const auto& [valueName, value] : Values()) {
            if (valueName == name) {
                return &value;
            }
        }
        return nullptr;
    }
    /// True when names are registered and none has this value.
    static bool IsUnnamed(E value) {
        for (const auto& [valueName, named] : Values()) {
            if (named == value) {
                return false;
            }
        }
        return !Values().empty();
    }
    /// "Idle, Run, Jump", for messages.
    static std::string List() {
        std::string list;
        for (const auto& [valueName, value] : Values()) {
            list += (list.empty() ? "" : ", ") + valueName;
        }
        return list;
    }
};

/// Names an enum's values for files, next to the type's other registrations:
///   static const engine::EnumRegistration<Mode> modeNames({{"Idle", Mode::Idle}, {"Run", Mode::Run}});
template <typename E>
class EnumRegistration {
public:
    EnumRegistration(std::initializer_list<std::pair<const char*, E>> values) {
        for (const auto& [name, value] : values) {
            EnumNames<E>::Values().emplace_back(name, value);
        }
    }
};

} // namespace engine

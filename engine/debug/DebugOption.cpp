/*
 * Carries out reads, writes and presses for one console entry through callbacks supplied by its
 * owner. SetValue checks that the entry is writable, that the variant holds the alternative its
 * kind needs and that an enum number has a name, and only then calls the setter and raises
 * Changed. A refused call is logged and runs no callback.
 */
#include "engine/debug/DebugOption.h"

#include "engine/log/Log.h"

namespace engine {
namespace {

/// The variant alternative each property kind holds.
std::size_t ValueIndexOf(DebugOptionKind kind) {
    // The numbers are positions in DebugValue, so reordering its alternatives means changing them
    // here too.
    switch (kind) {
    case DebugOptionKind::Bool:
        return 0;
    case DebugOptionKind::Int:
    case DebugOptionKind::Enum:
        return 1;
    case DebugOptionKind::Float:
        return 2;
    case DebugOptionKind::String:
        return 3;
    case DebugOptionKind::Button:
        break;
    }
    // A DebugValue that holds a value never has this index, so nothing matches a button.
    return std::variant_npos;
}

DebugValue DefaultValueOf(DebugOptionKind kind) {
    // The literal's type selects the alternative, which has to agree with ValueIndexOf: 0 is an
    // int, 0.0f a float.
    switch (kind) {
    case DebugOptionKind::Int:
    case DebugOptionKind::Enum:
        return 0;
    case DebugOptionKind::Float:
        return 0.0f;
    case DebugOptionKind::String:
        return std::string();
    case DebugOptionKind::Bool:
    case DebugOptionKind::Button:
        break;
    }
    return false;
}

} // namespace

DebugOption::DebugOption(std::string category, std::string name, DebugOptionKind kind, Getter get, Setter set,
                         std::vector<std::string> enumNames)
    : m_category(std::move(category)), m_name(std::move(name)), m_kind(kind), m_get(std::move(get)),
      m_set(std::move(set)), m_enumNames(std::move(enumNames)) {}

DebugOption::DebugOption(std::string category, std::string name, std::function<void()> action)
    : m_category(std::move(category)), m_name(std::move(name)), m_kind(DebugOptionKind::Button),
      m_action(std::move(action)) {}

DebugValue DebugOption::Value() const {
    return m_get ? m_get() : DefaultValueOf(m_kind);
}

bool DebugOption::SetValue(const DebugValue& value) {
    if (m_kind == DebugOptionKind::Button || !m_set) {
        Log::Warning(Place() + ": cannot be written");
        return false;
    }
    // Nothing is converted: int 5 for a Float option has index 1 instead of 2 and is refused. The
    // std::get below relies on this check.
    if (value.index() != ValueIndexOf(m_kind)) {
        Log::Warning(Place() + ": value of the wrong kind");
        return false;
    }
    if (m_kind == DebugOptionKind::Enum) {
        const int chosen = std::get<int>(value);
        // With three names, 0 to 2 pass while -1 and 3 are refused.
        if (chosen < 0 || chosen >= static_cast<int>(m_enumNames.size())) {
            Log::Warning(Place() + ": no enum value " + std::to_string(chosen));
            return false;
        }
    }
    m_set(value);
    // Raised after the setter, so a listener that calls Value reads what the owner now holds.
    Changed(*this);
    return true;
}

void DebugOption::Press() {
    if (m_kind != DebugOptionKind::Button || !m_action) {
        Log::Warning(Place() + ": not a button");
        return;
    }
    m_action();
}

} // namespace engine

#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// What a console entry edits or does.
enum class DebugOptionKind { Bool, Int, Float, String, Enum, Button };

/// A property value as the console reads and writes it; enums are their int value.
using DebugValue = std::variant<bool, int, float, std::string>;

/// One console entry: a property read and written through its owner, or a button.
class DebugOption {
public:
    using Getter = std::function<DebugValue()>;
    using Setter = std::function<void(const DebugValue&)>;

    /// A property; an empty setter makes it read-only.
    DebugOption(std::string category, std::string name, DebugOptionKind kind, Getter get, Setter set,
                std::vector<std::string> enumNames = {});
    /// A button.
    DebugOption(std::string category, std::string name, std::function<void()> action);
    DebugOption(const DebugOption&) = delete;
    DebugOption& operator=(const DebugOption&) = delete;

    const std::string& Category() const { return m_category; }
    const std::string& Name() const { return m_name; }
    DebugOptionKind Kind() const { return m_kind; }
    bool IsReadOnly() const { return !m_set; }
    /// Names of the enum values 0, 1, ...; empty for other kinds.
    const std::vector<std::string>& EnumNames() const { return m_enumNames; }

    /// The owner's current value; the kind's zero value without a getter, false for buttons.
    DebugValue Value() const;
    /// Writes through the owner and raises Changed. False (logged) for buttons, read-only
    /// options, a value of another kind, or an enum value without a name.
    bool SetValue(const DebugValue& value);
    /// Runs a button's action; anything else is logged and ignored.
    void Press();
    /// The owner changed the value itself; lets views refresh.
    void NotifyChanged() { Changed(*this); }

    bool IsPinned() const { return m_pinOrder != 0; }

    Event<const DebugOption&> Changed;

private:
    friend class DebugConsole;

    std::string Place() const { return "DebugOption \"" + m_category + "/" + m_name + "\""; }

    std::string m_category;
    std::string m_name;
    DebugOptionKind m_kind;
    Getter m_get;
    Setter m_set;
    std::function<void()> m_action;
    std::vector<std::string> m_enumNames;
    /// 0 while not pinned; otherwise when it was pinned, so pins list in pinning order.
    std::uint64_t m_pinOrder = 0;
};

} // namespace engine

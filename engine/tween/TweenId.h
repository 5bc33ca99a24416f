#pragma once

#include <string>
#include <variant>

namespace engine {

/// What a tween is known by for KillById: a name, or the address of an owning object
/// (a configuration asset that kills every flight it started).
class TweenId {
public:
    TweenId() = default;
    TweenId(const char* name) : m_value(std::string(name)) {}
    TweenId(std::string name) : m_value(std::move(name)) {}
    TweenId(const void* owner) : m_value(owner) {}

    bool IsSet() const { return !std::holds_alternative<std::monostate>(m_value); }
    bool operator==(const TweenId&) const = default;

private:
    std::variant<std::monostate, std::string, const void*> m_value;
};

} // namespace engine

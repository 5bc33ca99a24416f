/*
 * Changes environment variables through Set and restores them in the destructor from a map of the
 * values found before the first change.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

/// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    // A copy would restore the same variables a second time, at a different moment.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    ~ScopedEnvironment() {
        for (const auto& [name, value] : m_saved) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }

    /// nullopt unsets the variable.
    void Set(const std::string& name, const std::optional<std::string>& value) {
        // Only the first Set of a name records the old value; a later one would otherwise save the
        // test's own value as the original.
        if (!m_saved.contains(name)) {
            const char* old = std::getenv(name.c_str());
            m_saved[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        }
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

#pragma once

#include "engine/store/KeyValueStore.h"

#include <map>
#include <variant>

namespace engine {

/// A key-value store that lives only in memory: the twin of the device store for tests, and the
/// fallback when the device store cannot be opened.
class MemoryKeyValueStore final : public KeyValueStore {
public:
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool SetString(std::string_view key, std::string_view value) override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    bool SetInt(std::string_view key, int value) override;
    bool HasKey(std::string_view key) const override;
    bool DeleteKey(std::string_view key) override;

private:
    std::map<std::string, std::variant<std::string, int>, std::less<>> m_values;
};

} // namespace engine

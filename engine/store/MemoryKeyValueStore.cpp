/*
 * Keeps each key's value as a string-or-int variant in one map. A write replaces whatever the key
 * held, its kind included, and a read checks the kind before it takes the value.
 */
#include "engine/store/MemoryKeyValueStore.h"

namespace engine {

std::string MemoryKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = m_values.find(key);
    // The kind check must come before std::get, which throws when the variant holds the other
    // type.
    if (it == m_values.end() || !std::holds_alternative<std::string>(it->second)) {
        return std::string(defaultValue);
    }
    return std::get<std::string>(it->second);
}

bool MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
    m_values.insert_or_assign(std::string(key), std::string(value));
    return true;
}

int MemoryKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = m_values.find(key);
    if (it == m_values.end() || !std::holds_alternative<int>(it->second)) {
        return defaultValue;
    }
    return std::get<int>(it->second);
}

bool MemoryKeyValueStore::SetInt(std::string_view key, int value) {
    m_values.insert_or_assign(std::string(key), value);
    return true;
}

bool MemoryKeyValueStore::HasKey(std::string_view key) const {
    const auto it = m_values.find(key);
    if (it == m_values.end()) {
        return false;
    }
    // get_if gives null for an integer, so an integer counts as present, 0 included.
    const std::string* text = std::get_if<std::string>(&it->second);
    return text == nullptr || !text->empty();
}

bool MemoryKeyValueStore::DeleteKey(std::string_view key) {
    const auto it = m_values.find(key);
    // Erasing end() is undefined, so an absent key skips the erase.
    if (it != m_values.end()) {
        m_values.erase(it);
    }
    return true;
}

} // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The device's key-value store of strings and integers that outlives a run. A key holds one value
/// of one kind; reading it as the other kind gives the default. Writes return false when the value
/// could not be stored (the store has logged why).
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual bool SetInt(std::string_view key, int value) = 0;
    /// True when the key holds an integer or a non-empty text; an empty text counts as absent.
    virtual bool HasKey(std::string_view key) const = 0;
    /// Removes the key; true also when it was not there.
    virtual bool DeleteKey(std::string_view key) = 0;
    /// Whatever the key holds, as text: a text as it is, an integer in decimal, and in stores that can
    /// hold them other values for what they are (a blob's bytes, a real number, "null"); none when the
    /// key is absent. Lets a reader of saved texts name and keep a value of an unexpected kind.
    virtual std::optional<std::string> ReadAsText(std::string_view key) const {
        if (!HasKey(key)) {
            return std::nullopt;
        }
        std::string text = GetString(key);
        return text.empty() ? std::to_string(GetInt(key)) : text;
    }
};

} // namespace engine

#pragma once

#include <string_view>

namespace framework {

class IPersistence;

/// Saved texts by key. Answers are synchronous: each call has its result when it returns.
class IStorage {
public:
    virtual ~IStorage() = default;

    /// True when a non-empty text is stored under the key.
    virtual bool HasProperty(std::string_view propertyName) = 0;
    /// Replaces the object's saved object by one read from the text under the key; false when it could
    /// not (logged), and the object keeps what it had.
    virtual bool Load(IPersistence& loadingObject, std::string_view keyName) = 0;
    /// Writes the object's saved text under the key; false when the store refused it (logged).
    virtual bool Save(const IPersistence& savingObject, std::string_view keyName) = 0;
};

} // namespace framework

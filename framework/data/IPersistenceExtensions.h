#pragma once

#include <string>

namespace framework {

class IPersistence;

/// Where a persistence holder's text is kept.
class IPersistenceExtensions {
public:
    /// The full type name of the holder's runtime class (the data model, not its saved object). A class
    /// missing from the type registry is logged and keyed by its compiler name.
    static std::string GetDefaultSaveKey(const IPersistence& persistence);
};

} // namespace framework

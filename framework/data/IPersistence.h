#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace framework {

/// Anything storage can save and load: it writes its saved object as a saved text and replaces that
/// object by a fresh one read from a text.
class IPersistence {
public:
    virtual ~IPersistence() = default;

    /// True when the last load found no saved text and the object was saved fresh first.
    virtual bool JustCreate() const = 0;
    virtual void SetJustCreate(bool justCreate) = 0;

    /// The saved object as its saved text.
    virtual std::string WritePersistence() const = 0;
    /// Reads a fresh saved object from the text and makes it the saved object; false with the reason
    /// when the text cannot be read, and the saved object stays as it was. A readable text whose values
    /// did not all fit is still read; rejected counts the values left at their defaults.
    virtual bool ReadPersistence(std::string_view text, std::string_view place, std::string& error,
                                 std::size_t& rejected) = 0;
};

} // namespace framework

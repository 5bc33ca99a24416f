#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Writes JSON text in the saved-data layout: two spaces a level, one member or element a line,
/// "{}" and "[]" when empty. Floating values always show a fractional part in the shortest text
/// that reads back to the same value at their own precision; strings keep non-ASCII as UTF-8.
class JsonTextWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    /// The name of the next member of the open object.
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    /// Not-a-number and infinities have no JSON form: they are written 0.0 and logged.
    void Float(float value);
    void Double(double value);
    /// Invalid UTF-8 is written as U+FFFD (and logged), so the text always reads back.
    void String(std::string_view value);

    const std::string& Text() const { return m_text; }
    std::string TakeText() { return std::move(m_text); }

private:
    struct Level {
        bool isArray;
        bool empty;
    };

    /// Puts the separator, line break and indentation a new value needs.
    void BeginValue();
    void Open(char bracket, bool isArray);
    void Close(char bracket);
    void Indent(std::size_t depth);
    void AppendQuoted(std::string_view value);
    template <typename Real>
    void WriteReal(Real value);

    std::string m_text;
    std::vector<Level> m_levels;
    bool m_afterKey = false;
    /// The last member name, for messages about a value that had to be changed.
    std::string m_lastKey;
};

} // namespace engine

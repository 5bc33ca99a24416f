#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace framework {

/// One parameter value of an analytics event.
using AnalyticsValue = std::variant<bool, int, double, std::string>;

/// The parameters of an analytics event: names map to values, kept in the order first set.
class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    /// Sets the value, replacing an earlier one of the same name in its place.
    void Set(const std::string& name, AnalyticsValue value);
    /// Adds a new name; a name already present keeps its value and the clash is logged.
    bool Add(const std::string& name, AnalyticsValue value);
    const AnalyticsValue* Find(const std::string& name) const;
    bool Contains(const std::string& name) const { return Find(name) != nullptr; }

    const std::vector<Entry>& Entries() const { return m_entries; }
    bool Empty() const { return m_entries.empty(); }
    std::size_t Size() const { return m_entries.size(); }

    /// A value as the log shows it: booleans as True/False, numbers in their shortest exact form.
    static std::string ValueText(const AnalyticsValue& value);

private:
    std::vector<Entry> m_entries;
};

} // namespace framework

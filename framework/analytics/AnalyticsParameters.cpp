/*
 * Keeps event parameters in a vector searched by name, which preserves their order, and renders
 * single values as text. Set overwrites a value in its place, whereas Add refuses a name that
 * exists.
 */
#include "framework/analytics/AnalyticsParameters.h"

#include "engine/log/Log.h"

#include <array>
#include <charconv>

namespace framework {

void AnalyticsParameters::Set(const std::string& name, AnalyticsValue value) {
    for (Entry& entry : m_entries) {
        if (entry.first == name) {
            entry.second = std::move(value);
            return;
        }
    }
    m_entries.emplace_back(name, std::move(value));
}

bool AnalyticsParameters::Add(const std::string& name, AnalyticsValue value) {
    if (Contains(name)) {
        engine::Log::Error("AnalyticsParameters::Add: the parameter '" + name + "' is already set");
        return false;
    }
    m_entries.emplace_back(name, std::move(value));
    return true;
}

const AnalyticsValue* AnalyticsParameters::Find(const std::string& name) const {
    for (const Entry& entry : m_entries) {
        if (entry.first == name) {
            // Points into the vector, so adding another parameter may invalidate it.
            return &entry.second;
        }
    }
    return nullptr;
}

std::string AnalyticsParameters::ValueText(const AnalyticsValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? "True" : "False";
    }
    if (const int* number = std::get_if<int>(&value)) {
        return std::to_string(*number);
    }
    if (const double* real = std::get_if<double>(&value)) {
        // to_chars writes the shortest text that reads back as the same double, so 0.1 gives
        // "0.1". That takes at most 24 characters, so 32 suffice. No terminator is written, hence
        // the length comes from result.ptr.
        std::array<char, 32> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *real);
        return std::string(buffer.data(), result.ptr);
    }
    return std::get<std::string>(value);
}

} // namespace framework

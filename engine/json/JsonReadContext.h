#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A parsed JSON value as the readers walk it; members keep the order of the text.
using JsonNode = nlohmann::ordered_json;

/// Where a read is: the text's place (a store key, a file) and the path inside it, so every message
/// about a value that could not be applied names both.
class JsonReadContext {
public:
    explicit JsonReadContext(std::string place) : m_place(std::move(place)) {}

    void PushMember(std::string_view name) { m_path.push_back({name, 0, false}); }
    void PushIndex(std::size_t index) { m_path.push_back({{}, index, true}); }
    void Pop() { m_path.pop_back(); }

    /// "Items[2].Value"
    std::string Path() const;
    /// Logs a warning naming the place and the path; every warning is a value of the text left unread.
    void Warn(std::string_view message) const;
    /// How many values of the text were rejected (warned about) so far.
    std::size_t Rejected() const { return m_rejected; }
    /// Logs that the value here is not of the expected kind and the default stays.
    void WrongType(std::string_view expected, const JsonNode& found) const;

private:
    struct Step {
        std::string_view member;
        std::size_t index;
        bool isIndex;
    };

    std::string m_place;
    std::vector<Step> m_path;
    mutable std::size_t m_rejected = 0;
};

/// Pushes a path step for one scope.
class JsonPathStep {
public:
    JsonPathStep(JsonReadContext& context, std::string_view member) : m_context(context) {
        context.PushMember(member);
    }
    JsonPathStep(JsonReadContext& context, std::size_t index) : m_context(context) {
        context.PushIndex(index);
    }
    ~JsonPathStep() { m_context.Pop(); }
    JsonPathStep(const JsonPathStep&) = delete;
    JsonPathStep& operator=(const JsonPathStep&) = delete;

private:
    JsonReadContext& m_context;
};

} // namespace engine

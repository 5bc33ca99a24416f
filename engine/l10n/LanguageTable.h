#pragma once

#include <string>
#include <unordered_map>

namespace engine {

/// The translations of one language, by key.
struct LanguageTable {
    /// English name of the language ("Chinese"), as devices report it.
    std::string name;
    /// Its code with an optional region ("zh-CN").
    std::string code;
    std::unordered_map<std::string, std::string> entries;
};

} // namespace engine

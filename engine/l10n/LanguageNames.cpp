/*
 * Converts between locale texts, language codes and English language names through one constant
 * table, scanned from the top. Both lookups lower-case their input before comparing. An
 * environment value that is not neutral goes through the same lookup as any other locale.
 */
#include "engine/l10n/LanguageNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

// The size must equal the number of rows: a spare row would be a pair of empty texts, which an
// empty locale would match. Norwegian has two rows, and CodeOf stops at the first, so it answers
// "nb".
constexpr std::array<std::pair<std::string_view, std::string_view>, 31> kLanguages{{
    {"ar", "Arabic"},   {"bg", "Bulgarian"}, {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},    {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},    {"fr", "French"},
    {"he", "Hebrew"},   {"hi", "Hindi"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"}, {"ko", "Korean"},    {"ms", "Malay"},      {"nb", "Norwegian"},  {"no", "Norwegian"},
    {"nl", "Dutch"},    {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
    {"sv", "Swedish"},  {"th", "Thai"},      {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
    {"zh", "Chinese"},
}};

std::string Lower(std::string_view text) {
    std::string lowered(text);
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

} // namespace

std::string LanguageNames::FromLocale(std::string_view locale) {
    // The language is what precedes a region, encoding or variant: "zh" of "zh_CN.UTF-8",
    // "chinese" of "Chinese (Simplified)".
    const std::string lowered = Lower(locale);
    // Without a separator the search gives npos and substr keeps the whole text.
    const std::string base = lowered.substr(0, lowered.find_first_of(" (_-.@"));
    for (const auto& [code, name] : kLanguages) {
        if (base == code || base == Lower(name)) {
            return std::string(name);
        }
    }
    return std::string(kUnknown);
}

std::string LanguageNames::CodeOf(std::string_view name) {
    // The name is compared whole, so "Chinese (Simplified)" gives an empty code here.
    const std::string lowered = Lower(name);
    for (const auto& [code, knownName] : kLanguages) {
        if (lowered == Lower(knownName)) {
            return std::string(code);
        }
    }
    return {};
}

std::string LanguageNames::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        const std::string_view locale(value);
        // The first value that is not neutral decides, even when its language turns out to be
        // unknown.
        if (locale != "C" && locale != "POSIX" && !locale.starts_with("C.")) {
            return FromLocale(locale);
        }
    }
    return std::string(kUnknown);
}

} // namespace engine

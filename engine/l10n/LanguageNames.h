#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Maps locale texts and ISO 639-1 codes to the English language names that
/// translation tables are named by ("zh_CN.UTF-8" → "Chinese").
class LanguageNames {
public:
    /// Name for a locale ("en_US", "pt-BR", "zh_CN.UTF-8"), a bare code ("fr") or a name
    /// with or without variant ("chinese", "Chinese (Simplified)"); "Unknown" when not recognised.
    static std::string FromLocale(std::string_view locale);
    /// Lower-case ISO code of a language name ("Chinese" → "zh"); empty when unknown.
    static std::string CodeOf(std::string_view name);
    /// The language of the process environment: LC_ALL, then LC_MESSAGES, then LANG,
    /// the first set to something other than the neutral "C" or "POSIX".
    static std::string FromEnvironment();

    static constexpr std::string_view kUnknown = "Unknown";
};

} // namespace engine

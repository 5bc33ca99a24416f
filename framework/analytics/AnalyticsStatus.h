#pragma once

#include <string_view>

namespace framework {

/// The player's consent to share data.
enum class AnalyticsStatus { Enabled = 0, Disabled = 1, Awaiting = 2 };

/// Helpers on the consent state.
class AnalyticsStatusExtension {
public:
    /// Only an explicit refusal disables sharing.
    static bool IsEnabled(AnalyticsStatus status) { return status != AnalyticsStatus::Disabled; }
    static std::string_view Name(AnalyticsStatus status);
};

} // namespace framework

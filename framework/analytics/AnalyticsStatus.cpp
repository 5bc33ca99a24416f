/*
 * Maps each consent state to a fixed name for display.
 */
#include "framework/analytics/AnalyticsStatus.h"

namespace framework {

std::string_view AnalyticsStatusExtension::Name(AnalyticsStatus status) {
    switch (status) {
    case AnalyticsStatus::Enabled:
        return "Enabled";
    case AnalyticsStatus::Disabled:
        return "Disabled";
    case AnalyticsStatus::Awaiting:
        return "Awaiting";
    }
    // Reached only by a value outside the enumerators, such as one cast from 7.
    return "Unknown";
}

} // namespace framework

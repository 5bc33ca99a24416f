#pragma once

namespace framework {

/// Destinations of an analytics event, as flags; every event of the game goes to Default.
enum class AnalyticsType {
    Facebook = 1,
    AppMetrica = 2,
    Firebase = 4,
    Appsflyer = 8,
    Amplitude = 16,
    UA = Firebase | Appsflyer,
    Default = Facebook | AppMetrica | Amplitude,
    All = 31,
};

static_assert(static_cast<int>(AnalyticsType::Default) == 19, "every event goes to the destinations 19");

} // namespace framework

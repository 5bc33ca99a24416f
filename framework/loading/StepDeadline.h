#pragma once

#include <string_view>

namespace framework {

/// A limit in real time on one step of start-up, so that nothing holds the loading screen for ever.
class StepDeadline {
public:
    /// Counts from now on the running engine's real time.
    explicit StepDeadline(float seconds);

    /// True once the limit has passed; the first time, logs an error naming the step.
    bool Passed(std::string_view step);

private:
    double m_end;
    float m_seconds;
    bool m_reported = false;
};

} // namespace framework

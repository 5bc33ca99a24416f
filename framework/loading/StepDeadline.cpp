/*
 * Turns a duration into a fixed end time on the engine's real clock, then compares that clock with
 * it on each poll. The deadline cancels nothing itself: the caller polls and moves on.
 */
#include "framework/loading/StepDeadline.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace framework {

namespace {
// Without a running engine the clock reads 0, so a deadline made then with a positive limit does
// not pass until an engine runs.
double RealNow() {
    const engine::Engine* running = engine::Engine::Current();
    return running != nullptr ? running->GetTime().RealtimeSinceStart() : 0.0;
}
} // namespace

StepDeadline::StepDeadline(float seconds) : m_end(RealNow() + seconds), m_seconds(seconds) {}

bool StepDeadline::Passed(std::string_view step) {
    // The end itself counts as passed: made at 12.0 with a limit of 5, it is false at 16.9 and
    // true from 17.0.
    if (RealNow() < m_end) {
        return false;
    }
    if (!m_reported) {
        m_reported = true;
        engine::Log::Error(std::string(step) + " did not end within " +
                           engine::FormatNumber(m_seconds, "0.0") + " s; start-up goes on without it");
    }
    return true;
}

} // namespace framework

/*
 * Turns a position in seconds into a loop and a progress, and fires callbacks on the way. Step
 * adds the frame time and calls Goto, which deals with the delay, the first start, passed loops
 * and the end; ApplyLoop then eases the progress and hands it to the derived Apply. Callbacks may
 * kill the tween, so m_active is tested again after them. Kill, Restart and Complete refuse nested
 * tweens, which follow their sequence.
 */
#include "engine/tween/TweenCore.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace engine {

void TweenCore::SetEase(Ease ease) {
    m_ease = ease;
    m_easeCurve = nullptr;
}

void TweenCore::SetEaseCurve(std::function<float(float)> curve) {
    m_easeCurve = std::move(curve);
}

void TweenCore::SetDelay(float seconds) {
    m_delay = std::max(0.0f, seconds);
}

void TweenCore::SetLoops(int loops, LoopType type) {
    if (m_nested && loops < 0) {
        Log::Warning("Tween::SetLoops: a tween inside a sequence cannot loop forever; it plays once");
        loops = 1;
    }
    m_loops = loops == 0 ? 1 : loops;
    m_loopType = type;
}

void TweenCore::SetUpdate(TweenUpdate clock) {
    m_clock = clock;
}

void TweenCore::SetTarget(std::weak_ptr<void> target) {
    m_target = std::move(target);
    // The flag is needed because a weak pointer that was never set also reports itself expired.
    m_hasTarget = true;
}

void TweenCore::SetRelative(bool) {
    Log::Warning("Tween::SetRelative: only value tweens can be relative");
}

void TweenCore::From(bool) {
    Log::Warning("Tween::From: only value tweens can play from a value");
}

void TweenCore::SetBlendable(bool) {
    Log::Warning("Tween::SetBlendable: only value tweens can blend");
}

bool TweenCore::HasTarget(const std::weak_ptr<void>& target) const {
    // Neither owner ordering before the other means the same control block, a test that still
    // works after the object is destroyed.
    return m_hasTarget && !m_target.owner_before(target) && !target.owner_before(m_target);
}

bool TweenCore::TargetLost() const {
    return m_hasTarget && m_target.expired();
}

void TweenCore::Kill(bool complete) {
    if (!m_active) {
        return;
    }
    if (m_nested) {
        Log::Warning("Tween::Kill: a tween inside a sequence is killed with its sequence");
        return;
    }
    KillNow(complete);
}

void TweenCore::Play() {
    if (m_active) {
        m_playing = true;
    }
}

void TweenCore::Restart() {
    if (!m_active) {
        return;
    }
    if (m_nested) {
        Log::Warning("Tween::Restart: a tween inside a sequence restarts with its sequence");
        return;
    }
    m_playing = true;
    Rewind();
}

void TweenCore::Complete() {
    if (!m_active || m_complete) {
        return;
    }
    if (m_nested) {
        Log::Warning("Tween::Complete: a tween inside a sequence completes with its sequence");
        return;
    }
    CompleteNow();
}

float TweenCore::Elapsed() const {
    return static_cast<float>(std::max(0.0, m_position - m_delay));
}

// A delay of 0.5 and three loops of 2 seconds give 6.5. Endless loops of zero length take no time,
// so they end at the delay.
float TweenCore::FullDuration() const {
    const float duration = Duration();
    if (m_loops < 0) {
        return duration > 0.0f ? std::numeric_limits<float>::infinity() : m_delay;
    }
    return m_delay + duration * static_cast<float>(m_loops);
}

void TweenCore::Step(float deltaTime) {
    if (!m_active || !m_playing || m_complete) {
        return;
    }
    if (TargetLost()) {
        Abandon();
        return;
    }
    Goto(m_position + deltaTime);
}

void TweenCore::Goto(double position) {
    if (!m_active || TargetLost()) {
        return;
    }
    position = std::clamp(position, 0.0, static_cast<double>(FullDuration()));
    const double previous = m_position;
    // A repeated position has nothing new to show. A tween that has not started must still pass,
    // as its first move may be to 0, where m_position already stands.
    if (m_started && position == previous) {
        return;
    }
    m_position = position;
    if (position < m_delay) {
        // Moving back into the delay restores the start values and fires no callbacks.
        if (m_started && position < previous) {
            m_completedLoops = 0;
            m_complete = false;
            RewindValues();
        }
        return;
    }
    if (!m_started) {
        // The flag is set and the start values captured before the start callback, so a call back
        // into Goto from there does not start the tween twice.
        m_started = true;
        Startup();
        Fire(m_onStart);
        if (!m_active) {
            return;
        }
    }

    const double duration = Duration();
    // These defaults serve a zero duration, which cannot be divided by: the tween goes straight to
    // the end of its last loop.
    int loop = LastLoop();
    float raw = 1.0f;
    bool finished = true;
    if (duration > 0.0) {
        const double inner = position - m_delay;
        // With delay 0.5 and three loops of 2 seconds, position 5 gives loop 2 at 0.25. Position
        // 6.5 gives loop 3, which is brought back to loop 2 at 1.
        loop = static_cast<int>(std::floor(inner / duration));
        raw = static_cast<float>((inner - loop * duration) / duration);
        finished = m_loops > 0 && loop >= m_loops;
        if (finished) {
            loop = m_loops - 1;
            raw = 1.0f;
        }
    }

    if (position >= previous) {
        // One long step can pass several loops, and each is shown at its end before its callback.
        // With loops of 1 second, a step from 0.2 to 2.5 ends loops 0 and 1, then shows loop 2 at
        // 0.5.
        while (m_completedLoops < loop) {
            ApplyLoop(m_completedLoops, 1.0f);
            ++m_completedLoops;
            Fire(m_onStepComplete);
            if (!m_active) {
                return;
            }
        }
    } else {
        // Going back fires no step callbacks, but lowers the count so that the loops fire again on
        // the way forward.
        m_completedLoops = loop;
        m_complete = false;
    }
    ApplyLoop(loop, raw);
    Fire(m_onUpdate);
    if (m_active && finished && !m_complete) {
        Finish(loop);
    }
}

// m_started stays set, so a replay keeps the captured start values and does not fire the start
// callback again.
void TweenCore::Rewind() {
    m_position = 0.0;
    m_completedLoops = 0;
    m_complete = false;
    if (m_started && !TargetLost()) {
        RewindValues();
    }
}

// The checks come before any change, so a refused tween keeps its loops and can go on as it was.
bool TweenCore::MarkNested(const char* place) {
    const char* problem = nullptr;
    if (!m_active) {
        problem = "the tween was killed";
    } else if (m_nested) {
        problem = "the tween is already in a sequence";
    } else if (m_started) {
        problem = "the tween has already started";
    }
    if (problem != nullptr) {
        Log::Error(std::string(place) + ": " + problem + "; it is not added");
        return false;
    }
    if (m_loops < 0) {
        Log::Warning(std::string(place) + ": a tween inside a sequence cannot loop forever; it plays once");
        m_loops = 1;
    }
    m_nested = true;
    return true;
}

void TweenCore::Abandon() {
    if (!m_active) {
        return;
    }
    m_active = false;
    m_playing = false;
    OnAbandoned();
}

void TweenCore::ReleaseClosures() {
    m_easeCurve = nullptr;
    m_onStart = nullptr;
    m_onUpdate = nullptr;
    m_onComplete = nullptr;
    m_onKill = nullptr;
    m_onStepComplete = nullptr;
}

void TweenCore::Fire(const Callback& callback) {
    if (callback) {
        callback();
    }
}

void TweenCore::ApplyLoop(int loop, float rawProgress) {
    if (TargetLost()) {
        return;
    }
    const bool reversed = m_loopType == LoopType::Yoyo && loop % 2 == 1;
    // Progress is flipped before easing, so a backward loop retraces the forward values: raw 0.25
    // is eased as 0.75.
    const float progress = reversed ? 1.0f - rawProgress : rawProgress;
    const float eased = m_easeCurve ? m_easeCurve(progress) : EvaluateEase(m_ease, progress);
    Apply(loop, eased, reversed);
}

void TweenCore::KillNow(bool complete) {
    if (!m_active) {
        return;
    }
    // Its callbacks may well reach into the destroyed target, so none of them runs.
    if (TargetLost()) {
        Abandon();
        return;
    }
    if (complete && !m_complete) {
        CompleteNow();
        // Completing may already have killed the tween through auto-kill; going on would fire the
        // kill callback twice.
        if (!m_active) {
            return;
        }
    }
    // Cleared before the callback, so a Kill made inside it returns at once.
    m_active = false;
    m_playing = false;
    Fire(m_onKill);
    OnKilled();
}

void TweenCore::CompleteNow() {
    // An endless tween has no end to move to, so the current loop becomes its last: with two loops
    // done, the count becomes 3.
    if (m_loops < 0) {
        m_loops = m_completedLoops + 1;
    }
    Goto(FullDuration());
}

void TweenCore::Finish(int lastLoop) {
    m_complete = true;
    m_completedLoops = lastLoop + 1;
    Fire(m_onStepComplete);
    Fire(m_onComplete);
    // A nested tween stays active after completing, so its sequence can move it back and play it
    // again.
    if (m_active && m_autoKill && !m_nested) {
        KillNow(false);
    }
}

} // namespace engine

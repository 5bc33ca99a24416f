#pragma once

#include <cstdint>

namespace engine {

/// Frame timing as game code reads it. The frame loop writes it; everything else only reads,
/// except the time scale and the fixed step, which the game sets.
class Time {
public:
    /// Scaled seconds of the current frame; inside a fixed step, the fixed step itself.
    float DeltaTime() const { return m_inFixedStep ? m_fixedDeltaTime : m_deltaTime; }
    /// Real seconds of the current frame, whatever the time scale.
    float UnscaledDeltaTime() const { return m_unscaledDeltaTime; }
    float TimeScale() const { return m_timeScale; }
    /// 0 stops scaled time; real time keeps running.
    void SetTimeScale(float scale) { m_timeScale = scale < 0.0f ? 0.0f : scale; }
    /// Scaled seconds between physics steps.
    float FixedDeltaTime() const { return m_fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds) {
        if (seconds > 0.0f) {
            m_fixedDeltaTime = seconds;
        }
    }
    /// Scaled seconds since the engine started.
    double TimeSinceStart() const { return m_time; }
    /// Real seconds since the engine started.
    double RealtimeSinceStart() const { return m_realtime; }
    /// Frames completed before the current one.
    std::int64_t FrameCount() const { return m_frameCount; }
    bool InFixedStep() const { return m_inFixedStep; }

    /// Frame loop side: a new frame of the given real length begins.
    void BeginFrame(float realDelta) {
        m_unscaledDeltaTime = realDelta;
        m_deltaTime = realDelta * m_timeScale;
        m_realtime += realDelta;
        m_time += m_deltaTime;
    }
    void EndFrame() { ++m_frameCount; }
    void SetInFixedStep(bool inFixedStep) { m_inFixedStep = inFixedStep; }

private:
    float m_deltaTime = 0.0f;
    float m_unscaledDeltaTime = 0.0f;
    float m_timeScale = 1.0f;
    float m_fixedDeltaTime = 0.02f;
    double m_time = 0.0;
    double m_realtime = 0.0;
    std::int64_t m_frameCount = 0;
    bool m_inFixedStep = false;
};

} // namespace engine

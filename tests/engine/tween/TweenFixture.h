#pragma once

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

/// A current tween manager and a clock the test advances one frame at a time; each
/// frame runs one fixed step, then the update phase.
class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() { engine::Log::SetConsoleEnabled(false); }

    void Frame(float realDelta) {
        m_time.BeginFrame(realDelta);
        m_time.SetInFixedStep(true);
        m_manager.FixedUpdate(m_time);
        m_time.SetInFixedStep(false);
        m_manager.Update(m_time);
        m_time.EndFrame();
    }
    void Frames(int count, float realDelta) {
        for (int i = 0; i < count; ++i) {
            Frame(realDelta);
        }
    }

    /// A float tween of m_value, linear unless the test eases it.
    engine::Tween ValueTo(float end, float duration) {
        return engine::Tween::To([this] { return m_value; }, [this](float v) { m_value = v; }, end, duration)
            .SetEase(engine::Ease::Linear);
    }

    engine::Time m_time;
    engine::TweenManager m_manager;
    engine::CurrentScope<engine::TweenManager> m_current = m_manager.MakeCurrent();
    float m_value = 0.0f;
};

/*
 * Animates a value by reading it through a getter, interpolating between two stored endpoints and
 * writing the result through a setter. The endpoints are settled once, either at startup or
 * earlier by From, so the options that shape them are refused after the start. Each write also
 * remembers the value applied, which lets blendable tweens add only their own change.
 */
#pragma once

#include "engine/log/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine {

/// Tweens one value of type T through a getter and a setter, from the value it finds
/// when it starts (or a given one, for From) to the end value.
template <typename T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Values = TweenValue<T>;

    // The end value fills start, end and last applied only as a placeholder until Startup or From
    // sets them. A negative or NaN duration fails the comparison and becomes 0.
    ValueTween(Getter getter, Setter setter, T end, float duration)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_endArgument(end), m_start(end),
          m_end(end), m_lastApplied(end), m_duration(duration > 0.0f ? duration : 0.0f) {}

    float Duration() const override { return m_duration; }

    void SetRelative(bool relative) override {
        if (WarnIfStarted("Tween::SetRelative")) {
            return;
        }
        m_relative = relative;
    }

    void From(bool relative) override {
        if (!IsActive() || WarnIfStarted("Tween::From") || TargetLost()) {
            return;
        }
        // The current value becomes the end and the argument the start. With a current value of 10
        // and an argument of 3, it runs from 3 to 10, or from 13 to 10 when relative.
        const T current = m_getter();
        m_end = current;
        m_start = relative ? Values::Add(current, m_endArgument) : m_endArgument;
        m_startFixed = true;
        m_lastApplied = current;
        Write(m_start);
    }

    void SetBlendable(bool blendable) override {
        if (WarnIfStarted("Tween::SetBlendable")) {
            return;
        }
        m_blendable = blendable;
    }

    // Write and Startup call the accessors unchecked, so the tween must not start or step after
    // this.
    void ReleaseClosures() override {
        TweenCore::ReleaseClosures();
        m_getter = nullptr;
        m_setter = nullptr;
    }

protected:
    void Startup() override {
        if (m_startFixed) {
            return;
        }
        m_start = m_getter();
        m_end = m_relative ? Values::Add(m_start, m_endArgument) : m_endArgument;
        m_lastApplied = m_start;
    }

    void Apply(int loop, float progress, bool) override {
        T from = m_start;
        T to = m_end;
        if (Looping() == LoopType::Incremental && loop > 0) {
            // Each completed loop moves both endpoints by the full change: from 2 to 5, loop 2
            // shifts by 6 and runs from 8 to 11.
            const T shift = Values::Scale(Values::Offset(m_start, m_end), static_cast<float>(loop));
            from = Values::Add(from, shift);
            to = Values::Add(to, shift);
        }
        Write(Values::Lerp(from, to, progress));
    }

private:
    void Write(const T& value) {
        if (m_blendable) {
            // Adds only the step since the last write, so changes by others persist: if the last
            // applied value was 4, the new one is 6 and the property reads 9, it becomes 11.
            m_setter(Values::Add(m_getter(), Values::Offset(m_lastApplied, value)));
        } else {
            m_setter(value);
        }
        m_lastApplied = value;
    }

    bool WarnIfStarted(const char* place) const {
        if (IsStarted()) {
            Log::Warning(std::string(place) + ": the tween has already started; the change is ignored");
        }
        return IsStarted();
    }

    Getter m_getter;
    Setter m_setter;
    T m_endArgument;
    T m_start;
    T m_end;
    T m_lastApplied;
    float m_duration;
    bool m_relative = false;
    bool m_blendable = false;
    bool m_startFixed = false;
};

} // namespace engine

#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenUpdate.h"

#include <functional>
#include <memory>

namespace engine {

/// How a tween with several loops plays each loop after the first.
enum class LoopType {
    /// From the start again.
    Restart,
    /// Forward, then backward, and so on.
    Yoyo,
    /// From where the last loop ended, moving by the same change again.
    Incremental,
};

/// The timeline of one tween or sequence: delay, loops, easing, callbacks, id and target.
/// The manager steps top-level tweens; a sequence moves the tweens nested in it.
class TweenCore {
public:
    using Callback = std::function<void()>;

    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    void SetEase(Ease ease);
    /// A curve that maps linear progress to eased progress, in place of the ease kind.
    void SetEaseCurve(std::function<float(float)> curve);
    void SetDelay(float seconds);
    /// loops < 0 plays forever; 0 counts as 1.
    void SetLoops(int loops, LoopType type);
    void SetUpdate(TweenUpdate clock);
    void SetId(TweenId id) { m_id = std::move(id); }
    /// The object the tween works on: once it is destroyed the tween stops without touching it.
    void SetTarget(std::weak_ptr<void> target);
    /// True (the default): the tween is killed when it completes.
    void SetAutoKill(bool autoKill) { m_autoKill = autoKill; }
    void OnStart(Callback callback) { m_onStart = std::move(callback); }
    void OnUpdate(Callback callback) { m_onUpdate = std::move(callback); }
    void OnComplete(Callback callback) { m_onComplete = std::move(callback); }
    void OnKill(Callback callback) { m_onKill = std::move(callback); }
    void OnStepComplete(Callback callback) { m_onStepComplete = std::move(callback); }
    /// Value tweens only: the end value is added to the start value.
    virtual void SetRelative(bool relative);
    /// Value tweens only: plays from the given value to the current one, jumping there now.
    virtual void From(bool relative);
    /// Value tweens only: adds its change to the value each step, so several tweens combine.
    virtual void SetBlendable(bool blendable);

    const TweenId& Id() const { return m_id; }
    bool HasTarget(const std::weak_ptr<void>& target) const;
    TweenUpdate Clock() const { return m_clock; }

    /// Kills the tween, first moving it to its end (with its callbacks) when complete is true.
    void Kill(bool complete);
    void Pause() { m_playing = false; }
    void Play();
    /// Back to the start (delay included) and playing.
    void Restart();
    /// Moves to the end with the end callbacks; a tween that loops forever ends its current loop.
    void Complete();
    bool IsActive() const { return m_active; }
    bool IsPlaying() const { return m_active && m_playing && !m_complete; }
    bool IsComplete() const { return m_complete; }
    bool IsStarted() const { return m_started; }
    /// Seconds played, loops included, delay excluded.
    float Elapsed() const;
    /// Seconds of one loop.
    virtual float Duration() const = 0;
    /// Delay plus every loop; infinite for endless loops.
    float FullDuration() const;

    /// Manager side: advances a top-level tween by the frame's time on its clock.
    void Step(float deltaTime);
    /// Sequence side: moves to a position on this tween's timeline (delay included).
    void Goto(double position);
    /// Sequence side: back to the start values without callbacks.
    void Rewind();
    /// Sequence side: takes the tween into a sequence; false (with a log line) when it cannot go.
    bool MarkNested(const char* place);
    bool IsNested() const { return m_nested; }
    /// Sequence side: killed with its sequence.
    void KillFromParent() { KillNow(false); }
    /// Stops at once without callbacks: the target is gone.
    void Abandon();
    bool TargetLost() const;
    /// Drops every callback and accessor, so captures are freed; called once the tween is dead.
    virtual void ReleaseClosures();

protected:
    /// Captures start values when the tween first starts.
    virtual void Startup() {}
    /// Shows the tween at eased progress within a loop; reversed in the backward loops of a yoyo.
    virtual void Apply(int loop, float progress, bool reversed) = 0;
    virtual void RewindValues() { ApplyLoop(0, 0.0f); }
    virtual void OnKilled() {}
    virtual void OnAbandoned() {}
    LoopType Looping() const { return m_loopType; }
    static void Fire(const Callback& callback);

private:
    void ApplyLoop(int loop, float rawProgress);
    void KillNow(bool complete);
    void CompleteNow();
    void Finish(int lastLoop);
    int LastLoop() const { return m_loops > 0 ? m_loops - 1 : 0; }

    Ease m_ease = Ease::OutQuad;
    std::function<float(float)> m_easeCurve;
    float m_delay = 0.0f;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    TweenUpdate m_clock = TweenUpdate::Scaled;
    TweenId m_id;
    std::weak_ptr<void> m_target;
    bool m_hasTarget = false;
    bool m_autoKill = true;
    Callback m_onStart;
    Callback m_onUpdate;
    Callback m_onComplete;
    Callback m_onKill;
    Callback m_onStepComplete;

    double m_position = 0.0;
    int m_completedLoops = 0;
    bool m_active = true;
    bool m_playing = true;
    bool m_started = false;
    bool m_complete = false;
    bool m_nested = false;
};

} // namespace engine

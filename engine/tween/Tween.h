#pragma once

#include "engine/log/Log.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTween.h"

#include <glm/gtc/quaternion.hpp>

#include <type_traits>
#include <vector>

namespace engine {

/// A handle of a running tween, as game code holds it. The factories start the tween in
/// the current TweenManager; the setters configure it before it starts and return the
/// handle for chaining. An empty handle, or one whose tween is dead, ignores every call.
class Tween {
public:
    using Callback = TweenCore::Callback;
    using Vector3Getter = ShapeTween::Getter;
    using Vector3Setter = ShapeTween::Setter;

    Tween() = default;

    /// Tweens whatever the getter reads (float, glm vectors, glm::quat by slerp, colours)
    /// to the end value over the duration, writing each step through the setter.
    template <typename Getter, typename Setter, typename End>
    static Tween To(Getter getter, Setter setter, const End& end, float duration);
    /// Hops to the end point jumps times, each hop jumpPower above the straight line.
    static Tween Jump(Vector3Getter getter, Vector3Setter setter, const glm::vec3& end, float jumpPower,
                      int jumps, float duration);
    /// Swings by punch and back, vibrato times, dying out by the end.
    static Tween Punch(Vector3Getter getter, Vector3Setter setter, const glm::vec3& punch, float duration,
                       int vibrato = 10, float elasticity = 1.0f);
    /// Shakes around the start value; random gives uniform [0, 1] values, the current
    /// manager's source when none is given.
    static Tween Shake(Vector3Getter getter, Vector3Setter setter, float duration,
                       const ShakeTween::Settings& settings = {}, std::function<float()> random = {});
    /// Moves from the current value through the points at an even speed.
    static Tween Path(Vector3Getter getter, Vector3Setter setter, std::vector<glm::vec3> points,
                      float duration, PathType type = PathType::Linear);
    /// A path tween also turns its target to face along the path (see PathTween::OrientToPath); other
    /// tweens log a warning and ignore it.
    Tween& SetOrientToPath(PathTween::RotationSetter setter,
                           PathOrientation orientation = PathOrientation::Full3D, float lookAhead = 0.01f,
                           const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));
    /// Turns so that +Z points from eye to target, with up kept upward.
    static Tween LookAt(std::function<glm::quat()> getter, std::function<void(const glm::quat&)> setter,
                        const glm::vec3& eye, const glm::vec3& target, float duration,
                        const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

    /// Kills the running top-level tweens with this id in the current manager; returns how many.
    static int KillById(const TweenId& id, bool complete = false);
    /// Kills the running top-level tweens whose target is this lifetime; returns how many.
    static int KillByTarget(const std::weak_ptr<void>& target, bool complete = false);

    Tween& SetEase(Ease ease);
    /// Eases by a curve (an animation curve's evaluate function) instead of an ease kind.
    Tween& SetEase(std::function<float(float)> curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(TweenUpdate clock);
    Tween& SetRelative(bool relative = true);
    Tween& From(bool relative = false);
    Tween& SetBlendable(bool blendable = true);
    Tween& SetId(TweenId id);
    Tween& SetTarget(std::weak_ptr<void> target);
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);
    Tween& OnStepComplete(Callback callback);

    void Kill(bool complete = false);
    void Pause();
    void Play();
    void Restart();
    void Complete();
    bool IsActive() const { return m_core && m_core->IsActive(); }
    bool IsPlaying() const { return m_core && m_core->IsPlaying(); }
    bool IsComplete() const { return m_core && m_core->IsComplete(); }
    /// Seconds played, loops included, delay excluded.
    float Elapsed() const { return m_core ? m_core->Elapsed() : 0.0f; }
    /// Seconds of one loop.
    float Duration() const { return m_core ? m_core->Duration() : 0.0f; }

    /// The tween itself, for sequences to take in.
    const std::shared_ptr<TweenCore>& Core() const { return m_core; }

protected:
    explicit Tween(std::shared_ptr<TweenCore> core) : m_core(std::move(core)) {}
    /// Hands the tween to the current manager (logging when there is none) and wraps it.
    static Tween Launch(std::shared_ptr<TweenCore> core, const char* place);
    /// Runs the change on the tween while it is alive; returns the handle for chaining.
    template <typename Change>
    Tween& Configure(Change change) {
        if (IsActive()) {
            change(*m_core);
        }
        return *this;
    }

    std::shared_ptr<TweenCore> m_core;
};

template <typename Getter, typename Setter, typename End>
Tween Tween::To(Getter getter, Setter setter, const End& end, float duration) {
    using T = std::decay_t<std::invoke_result_t<Getter&>>;
    typename ValueTween<T>::Getter read(std::move(getter));
    typename ValueTween<T>::Setter write(std::move(setter));
    if (!read || !write) {
        Log::Error("Tween::To: a getter and a setter are needed; no tween is made");
        return Tween();
    }
    return Launch(std::make_shared<ValueTween<T>>(std::move(read), std::move(write), T(end), duration),
                  "Tween::To");
}

} // namespace engine

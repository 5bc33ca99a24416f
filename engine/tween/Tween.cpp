/*
 * Builds tweens for game code and forwards the calls made on a handle to the shared TweenCore. A
 * factory checks its accessors, makes the concrete tween and passes it to Launch, which registers
 * it with the current manager; a missing accessor gives an empty handle instead. Setters and
 * playback calls go through Configure, which applies a change only while the tween is active, so a
 * chain on an empty or dead handle runs through without effect.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/JumpTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/TweenManager.h"

#include <glm/geometric.hpp>

#include <string>

namespace engine {

namespace {

// Checked before the tween is built, because ShapeTween calls both functions without testing them,
// and calling an empty std::function throws.
bool HasAccessors(const Tween::Vector3Getter& getter, const Tween::Vector3Setter& setter, const char* place) {
    if (!getter || !setter) {
        Log::Error(std::string(place) + ": a getter and a setter are needed; no tween is made");
        return false;
    }
    return true;
}

} // namespace

// The core is moved only at the end, since the manager and the returned handle both need it.
// Without a manager the handle is still active and can be configured, but no manager steps the
// tween.
Tween Tween::Launch(std::shared_ptr<TweenCore> core, const char* place) {
    if (TweenManager* manager = TweenManager::Current()) {
        manager->Add(core);
    } else {
        Log::Error(std::string(place) + ": no current TweenManager; the tween will not run");
    }
    return Tween(std::move(core));
}

Tween Tween::Jump(Vector3Getter getter, Vector3Setter setter, const glm::vec3& end, float jumpPower,
                  int jumps, float duration) {
    if (!HasAccessors(getter, setter, "Tween::Jump")) {
        return Tween();
    }
    return Launch(
        std::make_shared<JumpTween>(std::move(getter), std::move(setter), end, jumpPower, jumps, duration),
        "Tween::Jump");
}

Tween Tween::Punch(Vector3Getter getter, Vector3Setter setter, const glm::vec3& punch, float duration,
                   int vibrato, float elasticity) {
    if (!HasAccessors(getter, setter, "Tween::Punch")) {
        return Tween();
    }
    return Launch(std::make_shared<PunchTween>(std::move(getter), std::move(setter), punch, duration, vibrato,
                                               elasticity),
                  "Tween::Punch");
}

Tween Tween::Shake(Vector3Getter getter, Vector3Setter setter, float duration,
                   const ShakeTween::Settings& settings, std::function<float()> random) {
    if (!HasAccessors(getter, setter, "Tween::Shake")) {
        return Tween();
    }
    if (!random) {
        // The source is chosen now, though the numbers are drawn when the shake starts. The
        // constant 0.5 keeps the function callable without a manager: it makes z 0, the angle pi
        // and the turn 0, so such a shake swings straight back and forth along x.
        TweenManager* manager = TweenManager::Current();
        random = manager != nullptr ? manager->RandomSource() : [] { return 0.5f; };
    }
    return Launch(std::make_shared<ShakeTween>(std::move(getter), std::move(setter), duration, settings,
                                               std::move(random)),
                  "Tween::Shake");
}

Tween Tween::Path(Vector3Getter getter, Vector3Setter setter, std::vector<glm::vec3> points, float duration,
                  PathType type) {
    if (!HasAccessors(getter, setter, "Tween::Path")) {
        return Tween();
    }
    // This is no failure: the tween is still launched, and the caller gets a handle to chain on.
    if (points.empty()) {
        Log::Warning("Tween::Path: no points given; the value stays where it is");
    }
    return Launch(
        std::make_shared<PathTween>(std::move(getter), std::move(setter), std::move(points), duration, type),
        "Tween::Path");
}

Tween Tween::LookAt(std::function<glm::quat()> getter, std::function<void(const glm::quat&)> setter,
                    const glm::vec3& eye, const glm::vec3& target, float duration, const glm::vec3& up) {
    if (!getter || !setter) {
        Log::Error("Tween::LookAt: a getter and a setter are needed; no tween is made");
        return Tween();
    }
    // The direction is worked out once, at the call, so later moves of the eye or target do not
    // change the end rotation.
    const glm::vec3 direction = target - eye;
    glm::quat end = getter();
    // The squared length is compared, so the limit is a distance of 1e-6. A zero vector cannot be
    // normalized, and the rotation just read then serves as the end value.
    if (glm::dot(direction, direction) < 1e-12f) {
        Log::Warning("Tween::LookAt: the target is at the eye; the rotation stays as it is");
    } else {
        end = glm::quatLookAtLH(glm::normalize(direction), up);
    }
    return To(std::move(getter), std::move(setter), end, duration);
}

int Tween::KillById(const TweenId& id, bool complete) {
    TweenManager* manager = TweenManager::Current();
    return manager != nullptr ? manager->KillById(id, complete) : 0;
}

int Tween::KillByTarget(const std::weak_ptr<void>& target, bool complete) {
    TweenManager* manager = TweenManager::Current();
    return manager != nullptr ? manager->KillByTarget(target, complete) : 0;
}

Tween& Tween::SetOrientToPath(PathTween::RotationSetter setter, PathOrientation orientation, float lookAhead,
                              const glm::vec3& up) {
    // The lambda runs before Configure returns or not at all, so its references cannot outlive the
    // arguments and the setter is moved at most once.
    return Configure([&](TweenCore& core) {
        if (auto* path = dynamic_cast<PathTween*>(&core)) {
            path->OrientToPath(std::move(setter), orientation, lookAhead, up);
        } else {
            Log::Warning("Tween::SetOrientToPath: the tween is not a path tween; nothing turns");
        }
    });
}

Tween& Tween::SetEase(Ease ease) {
    return Configure([&](TweenCore& core) { core.SetEase(ease); });
}

// The curve wins over the ease kind while it is set; an empty curve brings the ease kind back into
// use.
Tween& Tween::SetEase(std::function<float(float)> curve) {
    return Configure([&](TweenCore& core) { core.SetEaseCurve(std::move(curve)); });
}

// Set this before the start, because Goto subtracts the delay from the position. At position 1.5,
// raising the delay from 0.5 to 1 would move the tween back from 1.0 to 0.5 seconds played.
Tween& Tween::SetDelay(float seconds) {
    return Configure([&](TweenCore& core) { core.SetDelay(seconds); });
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    return Configure([&](TweenCore& core) { core.SetLoops(loops, type); });
}

Tween& Tween::SetUpdate(TweenUpdate clock) {
    return Configure([&](TweenCore& core) { core.SetUpdate(clock); });
}

// This call is virtual, and the base version only logs a warning, so a shake plays on unchanged.
Tween& Tween::SetRelative(bool relative) {
    return Configure([&](TweenCore& core) { core.SetRelative(relative); });
}

Tween& Tween::From(bool relative) {
    return Configure([&](TweenCore& core) { core.From(relative); });
}

Tween& Tween::SetBlendable(bool blendable) {
    return Configure([&](TweenCore& core) { core.SetBlendable(blendable); });
}

Tween& Tween::SetId(TweenId id) {
    return Configure([&](TweenCore& core) { core.SetId(std::move(id)); });
}

Tween& Tween::SetTarget(std::weak_ptr<void> target) {
    return Configure([&](TweenCore& core) { core.SetTarget(std::move(target)); });
}

// With auto-kill off, a completed top-level tween stays active and can be restarted; otherwise
// completion kills it and the handle ignores Restart.
Tween& Tween::SetAutoKill(bool autoKill) {
    return Configure([&](TweenCore& core) { core.SetAutoKill(autoKill); });
}

Tween& Tween::OnStart(Callback callback) {
    return Configure([&](TweenCore& core) { core.OnStart(std::move(callback)); });
}

Tween& Tween::OnUpdate(Callback callback) {
    return Configure([&](TweenCore& core) { core.OnUpdate(std::move(callback)); });
}

Tween& Tween::OnComplete(Callback callback) {
    return Configure([&](TweenCore& core) { core.OnComplete(std::move(callback)); });
}

// The callback is skipped when the target has been destroyed, since the tween is then abandoned
// rather than killed.
Tween& Tween::OnKill(Callback callback) {
    return Configure([&](TweenCore& core) { core.OnKill(std::move(callback)); });
}

// It fires at the end of the last loop too, just before the completion callback.
Tween& Tween::OnStepComplete(Callback callback) {
    return Configure([&](TweenCore& core) { core.OnStepComplete(std::move(callback)); });
}

void Tween::Kill(bool complete) {
    Configure([&](TweenCore& core) { core.Kill(complete); });
}

void Tween::Pause() {
    Configure([&](TweenCore& core) { core.Pause(); });
}

void Tween::Play() {
    Configure([&](TweenCore& core) { core.Play(); });
}

void Tween::Restart() {
    Configure([&](TweenCore& core) { core.Restart(); });
}

void Tween::Complete() {
    Configure([&](TweenCore& core) { core.Complete(); });
}

} // namespace engine

#pragma once

#include "engine/core/CurrentScope.h"
#include "engine/core/FrameSystem.h"
#include "engine/tween/TweenCore.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Steps every running tween on its clock (scaled and unscaled time in the update phase,
/// the fixed step in the fixed-update phase) and finds tweens by id or target.
/// The engine owns one and makes it current; tests make their own and tick it.
class TweenManager final : public FrameSystem {
public:
    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The manager that new tweens join: the one a scope made current, else the live engine's
    /// (added to it on first use); null when there is neither.
    static TweenManager* Current();
    /// Makes this the current manager until the returned scope ends.
    [[nodiscard]] CurrentScope<TweenManager> MakeCurrent() { return CurrentScope<TweenManager>(*this); }

    /// Starts stepping the tween from the next tick of its clock.
    void Add(std::shared_ptr<TweenCore> tween);
    /// Kills every running top-level tween with the id; returns how many.
    int KillById(const TweenId& id, bool complete);
    /// Kills every running top-level tween whose target is this lifetime; returns how many.
    int KillByTarget(const std::weak_ptr<void>& target, bool complete);
    int KillAll(bool complete);
    /// Tweens still running (top-level, not killed).
    std::size_t ActiveCount() const;

    /// The source of shakes that are given none: uniform values in [0, 1]. The default
    /// is a fixed-seed generator, so runs repeat exactly; the engine plugs in its own.
    std::function<float()> RandomSource() const { return m_random; }
    void SetRandomSource(std::function<float()> random);

    void FixedUpdate(const Time& time) override;
    void Update(const Time& time) override;

private:
    template <typename Match>
    int KillMatching(Match match, bool complete);
    void StepClocks(bool fixedPhase, float scaledDelta, float unscaledDelta);
    void RemoveFinished();

    std::vector<std::shared_ptr<TweenCore>> m_tweens;
    std::function<float()> m_random;
};

} // namespace engine

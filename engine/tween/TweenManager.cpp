/*
 * Owns the list of tweens and drives it from the engine's two update phases. Each phase steps the
 * top-level tweens on its clocks, then sweeps out finished ones, so a tween killed between ticks
 * stays listed but inactive until the next sweep. The kill calls share one matching loop that
 * works on a copy of the list, because callbacks may add or kill tweens meanwhile.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {

/// A small xorshift generator: deterministic shakes until the engine plugs in its own source.
std::function<float()> FixedSeedRandom() {
    // The state is shared because std::function copies its target: copies handed out by
    // RandomSource then advance one sequence instead of each replaying it. The seed must not be
    // zero, since xorshift maps zero to zero.
    auto state = std::make_shared<std::uint32_t>(0x9E3779B9u);
    return [state] {
        std::uint32_t x = *state;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        *state = x;
        // Keeps the top 24 bits, which a float holds exactly, and divides by 2^24, so the largest
        // result is 16777215/16777216, just under 1.
        return static_cast<float>(x >> 8) / 16777216.0f;
    };
}

} // namespace

TweenManager* TweenManager::Current() {
    if (TweenManager* scoped = CurrentScope<TweenManager>::Get()) {
        return scoped;
    }
    Engine* engine = Engine::Current();
    return engine != nullptr ? &engine->System<TweenManager>() : nullptr;
}

TweenManager::TweenManager() : m_random(FixedSeedRandom()) {}

TweenManager::~TweenManager() {
    // Handles may outlive the manager: their tweens read as dead rather than run accessors that are gone.
    for (auto& tween : m_tweens) {
        tween->Abandon();
        tween->ReleaseClosures();
    }
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (tween) {
        m_tweens.push_back(std::move(tween));
    }
}

template <typename Match>
int TweenManager::KillMatching(Match match, bool complete) {
    // A copy: kill callbacks may start or kill other tweens.
    const auto tweens = m_tweens;
    int killed = 0;
    // Activity is tested when a tween's turn comes, so one already killed by an earlier callback
    // is not counted twice. Tweens started by a callback are not in the copy and survive, even in
    // KillAll.
    for (const auto& tween : tweens) {
        if (tween->IsActive() && !tween->IsNested() && match(*tween)) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::KillById(const TweenId& id, bool complete) {
    // An unset id equals the default id of every tween that was given none, so without this check
    // it would kill all of those.
    if (!id.IsSet()) {
        return 0;
    }
    return KillMatching([&id](const TweenCore& tween) { return tween.Id() == id; }, complete);
}

int TweenManager::KillByTarget(const std::weak_ptr<void>& target, bool complete) {
    return KillMatching([&target](const TweenCore& tween) { return tween.HasTarget(target); }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const TweenCore&) { return true; }, complete);
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& tween) {
        return tween->IsActive() && !tween->IsNested();
    }));
}

void TweenManager::SetRandomSource(std::function<float()> random) {
    // An empty std::function throws when called, so it is refused here and m_random stays
    // callable.
    if (!random) {
        Log::Warning("TweenManager::SetRandomSource: no source given; keeping the current one");
        return;
    }
    m_random = std::move(random);
}

void TweenManager::FixedUpdate(const Time& time) {
    StepClocks(true, time.DeltaTime(), time.DeltaTime());
}

void TweenManager::Update(const Time& time) {
    StepClocks(false, time.DeltaTime(), time.UnscaledDeltaTime());
}

void TweenManager::StepClocks(bool fixedPhase, float scaledDelta, float unscaledDelta) {
    // Tweens made during this tick start with the next one.
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Holds its own reference: a callback inside Step may add a tween, and the list's growth
        // would invalidate a reference into it.
        const std::shared_ptr<TweenCore> tween = m_tweens[i];
        if (tween->IsNested() || (tween->Clock() == TweenUpdate::Fixed) != fixedPhase) {
            continue;
        }
        tween->Step(tween->Clock() == TweenUpdate::Unscaled ? unscaledDelta : scaledDelta);
    }
    RemoveFinished();
}

void TweenManager::RemoveFinished() {
    std::vector<std::shared_ptr<TweenCore>> dead;
    std::erase_if(m_tweens, [&dead](const std::shared_ptr<TweenCore>& tween) {
        // Nested tweens leave the list but keep their closures, as they may still be running.
        if (tween->IsNested()) {
            return true;
        }
        if (!tween->IsActive()) {
            dead.push_back(tween);
            return true;
        }
        return false;
    });
    // Outside any callback now, so dropping the closures cannot destroy one that is running.
    for (auto& tween : dead) {
        tween->ReleaseClosures();
    }
}

} // namespace engine

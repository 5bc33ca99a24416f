#pragma once

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace engine {

/// A handle of a tween sequence: built with Append, Join, Insert, Prepend, intervals and
/// callbacks before it starts, then played, looped and killed like any tween.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// An empty sequence in the current manager; it starts at the next tick unless filled first.
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atSeconds, Callback callback);

private:
    explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}

    /// Runs the change on the timeline while it exists; logs on an empty handle.
    template <typename Change>
    Sequence& Build(const char* place, Change change);
};

} // namespace engine

/*
 * Forwards each building call to the SequenceCore behind the handle. The calls go through Build,
 * which handles an empty handle once for all of them and returns the sequence itself, so calls can
 * be chained. Timeline rules, such as refusing changes after the start, live in the core.
 */
#include "engine/tween/Sequence.h"

#include <string>

namespace engine {

Sequence Sequence::Create() {
    return Sequence(Launch(std::make_shared<SequenceCore>(), "Sequence::Create").Core());
}

template <typename Change>
Sequence& Sequence::Build(const char* place, Change change) {
    if (!m_core) {
        Log::Error(std::string(place) + ": the sequence handle is empty; make it with Sequence::Create");
        return *this;
    }
    // The cast is unchecked: a non-empty handle must hold a SequenceCore, the type Create makes.
    // The change runs before Build returns, so the callers' lambdas can capture their arguments by
    // reference.
    change(static_cast<SequenceCore&>(*m_core));
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    return Build("Sequence::Append", [&](SequenceCore& core) { core.Append(tween.Core()); });
}

Sequence& Sequence::Join(const Tween& tween) {
    return Build("Sequence::Join", [&](SequenceCore& core) { core.Join(tween.Core()); });
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    return Build("Sequence::Insert", [&](SequenceCore& core) { core.Insert(atSeconds, tween.Core()); });
}

Sequence& Sequence::Prepend(const Tween& tween) {
    return Build("Sequence::Prepend", [&](SequenceCore& core) { core.Prepend(tween.Core()); });
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Build("Sequence::AppendInterval", [&](SequenceCore& core) { core.AppendInterval(seconds); });
}

Sequence& Sequence::AppendCallback(Callback callback) {
    return Build("Sequence::AppendCallback",
                 [&](SequenceCore& core) { core.AppendCallback(std::move(callback)); });
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback callback) {
    return Build("Sequence::InsertCallback",
                 [&](SequenceCore& core) { core.InsertCallback(atSeconds, std::move(callback)); });
}

} // namespace engine

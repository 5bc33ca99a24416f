/*
 * Plays tweens and callbacks placed on one timeline. Building calls pass CanEdit or Accept first
 * and keep the items sorted by start time, together with the total length and the start of the
 * latest addition. While playing, Apply turns progress into local seconds and moves forward or
 * backward from the previous position, sending child tweens to their own local time and firing the
 * callbacks crossed on the way.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <string>

namespace engine {

SequenceCore::SequenceCore() {
    SetEase(Ease::Linear);
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    if (Accept("Sequence::Append", tween)) {
        Place(Item{m_duration, tween, nullptr});
    }
}

void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    if (Accept("Sequence::Join", tween)) {
        // After appending 2 s and then 3 s, the latest start is 2 and the length 5, so a joined
        // tween starts at 2.
        Place(Item{m_lastStart, tween, nullptr});
    }
}

void SequenceCore::Insert(float atSeconds, const std::shared_ptr<TweenCore>& tween) {
    if (Accept("Sequence::Insert", tween)) {
        Place(Item{std::max(0.0f, atSeconds), tween, nullptr});
    }
}

void SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
    if (!Accept("Sequence::Prepend", tween)) {
        return;
    }
    // Everything moves later by the new tween's full length, which keeps the order sorted once it
    // goes in front at 0.
    const float shift = tween->FullDuration();
    for (auto& item : m_items) {
        item.start += shift;
    }
    m_duration += shift;
    m_items.insert(m_items.begin(), Item{0.0f, tween, nullptr});
    m_lastStart = 0.0f;
}

void SequenceCore::AppendInterval(float seconds) {
    if (!CanEdit("Sequence::AppendInterval")) {
        return;
    }
    // A Join after the interval starts together with the interval, not after it.
    m_lastStart = m_duration;
    m_duration += std::max(0.0f, seconds);
}

void SequenceCore::AppendCallback(Callback callback) {
    if (CanEdit("Sequence::AppendCallback")) {
        Place(Item{m_duration, nullptr, std::move(callback)});
    }
}

void SequenceCore::InsertCallback(float atSeconds, Callback callback) {
    if (CanEdit("Sequence::InsertCallback")) {
        Place(Item{std::max(0.0f, atSeconds), nullptr, std::move(callback)});
    }
}

void SequenceCore::ReleaseClosures() {
    TweenCore::ReleaseClosures();
    for (auto& item : m_items) {
        if (item.tween) {
            item.tween->ReleaseClosures();
        }
    }
    m_items.clear();
}

void SequenceCore::Apply(int loop, float progress, bool) {
    const double local = static_cast<double>(progress) * m_duration;
    if (loop != m_appliedLoop) {
        // A yoyo turns where the last loop ended; the other loop types replay from the start.
        if (m_appliedLoop >= 0 && Looping() != LoopType::Yoyo) {
            RewindChildren();
            // A position before 0 lets callbacks placed at exactly 0 fire again, as the forward
            // check wants a start later than the previous position.
            m_previousLocal = -1.0;
        }
        m_appliedLoop = loop;
    }
    if (local >= m_previousLocal) {
        MoveForward(local);
    } else {
        MoveBackward(local);
    }
    m_previousLocal = local;
}

void SequenceCore::RewindValues() {
    RewindChildren();
    m_appliedLoop = -1;
    m_previousLocal = -1.0;
}

void SequenceCore::OnKilled() {
    for (auto& item : m_items) {
        if (item.tween) {
            item.tween->KillFromParent();
        }
    }
}

void SequenceCore::OnAbandoned() {
    for (auto& item : m_items) {
        if (item.tween) {
            item.tween->Abandon();
        }
    }
}

bool SequenceCore::CanEdit(const char* place) const {
    const char* problem = nullptr;
    if (!IsActive()) {
        problem = "the sequence was killed";
    } else if (IsStarted()) {
        problem = "the sequence has already started";
    } else if (IsNested()) {
        problem = "the sequence is already inside another sequence";
    }
    if (problem != nullptr) {
        Log::Error(std::string(place) + ": " + problem + "; it cannot change");
    }
    return problem == nullptr;
}

bool SequenceCore::Accept(const char* place, const std::shared_ptr<TweenCore>& tween) {
    if (!CanEdit(place)) {
        return false;
    }
    if (!tween || tween.get() == this) {
        Log::Error(std::string(place) + ": no tween given; nothing is added");
        return false;
    }
    // Marking comes last, so a tween is not claimed by a sequence that cannot take it.
    return tween->MarkNested(place);
}

void SequenceCore::Place(Item item) {
    const float start = item.start;
    const float end = start + (item.tween ? item.tween->FullDuration() : 0.0f);
    // Searching for the first later start puts items with equal starts in the order they were
    // added.
    auto at = std::upper_bound(m_items.begin(), m_items.end(), start,
                               [](float time, const Item& existing) { return time < existing.start; });
    m_items.insert(at, std::move(item));
    m_duration = std::max(m_duration, end);
    m_lastStart = start;
}

void SequenceCore::MoveForward(double local) {
    // A callback may kill the sequence or change the list, so the size and the active state are
    // read again at each step.
    for (std::size_t i = 0; i < m_items.size() && IsActive(); ++i) {
        const Item& item = m_items[i];
        if (item.tween) {
            if (local >= item.start) {
                item.tween->Goto(local - item.start);
            }
        } else if (item.start > m_previousLocal && item.start <= local) {
            // The previous position is excluded and the new one included: going from 1.0 to 1.5
            // fires a callback at 1.5 but not one at 1.0.
            Fire(item.callback);
        }
    }
}

void SequenceCore::MoveBackward(double local) {
    // Backward runs visit later items first, undoing the timeline in reverse.
    for (std::size_t i = m_items.size(); i-- > 0 && IsActive();) {
        const Item& item = m_items[i];
        if (item.tween) {
            // Children the timeline has not reached stay untouched; those whose start is passed
            // again are held at their time 0.
            if (item.tween->IsStarted()) {
                item.tween->Goto(std::max(0.0, local - item.start));
            }
        } else if (item.start >= local && item.start < m_previousLocal) {
            // The bounds mirror the forward case, so a yoyo turning at 1.5 does not fire a
            // callback there twice.
            Fire(item.callback);
        }
    }
}

void SequenceCore::RewindChildren() {
    // In reverse order, the earliest child is rewound last and has the final word where several
    // drive the same value.
    for (std::size_t i = m_items.size(); i-- > 0;) {
        if (m_items[i].tween) {
            m_items[i].tween->Rewind();
        }
    }
}

} // namespace engine

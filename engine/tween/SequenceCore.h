#pragma once

#include "engine/tween/TweenCore.h"

#include <vector>

namespace engine {

/// A timeline of nested tweens, intervals and callbacks, played as one tween. It can be
/// built until it starts; the tweens in it belong to it from then on.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    /// Adds the tween at the current end of the timeline.
    void Append(const std::shared_ptr<TweenCore>& tween);
    /// Adds the tween at the start time of the item added last.
    void Join(const std::shared_ptr<TweenCore>& tween);
    /// Adds the tween at a given time.
    void Insert(float atSeconds, const std::shared_ptr<TweenCore>& tween);
    /// Adds the tween at the start, moving everything else later by its duration.
    void Prepend(const std::shared_ptr<TweenCore>& tween);
    /// Lengthens the timeline by an empty stretch.
    void AppendInterval(float seconds);
    void AppendCallback(Callback callback);
    void InsertCallback(float atSeconds, Callback callback);

    float Duration() const override { return m_duration; }
    void ReleaseClosures() override;

protected:
    void Apply(int loop, float progress, bool reversed) override;
    void RewindValues() override;
    void OnKilled() override;
    void OnAbandoned() override;

private:
    /// A nested tween, or a callback when tween is null.
    struct Item {
        float start;
        std::shared_ptr<TweenCore> tween;
        Callback callback;
    };

    bool CanEdit(const char* place) const;
    bool Accept(const char* place, const std::shared_ptr<TweenCore>& tween);
    void Place(Item item);
    void MoveForward(double local);
    void MoveBackward(double local);
    void RewindChildren();

    /// Sorted by start time; items of the same start keep the order they were added in.
    std::vector<Item> m_items;
    float m_duration = 0.0f;
    float m_lastStart = 0.0f;
    int m_appliedLoop = -1;
    double m_previousLocal = -1.0;
};

} // namespace engine

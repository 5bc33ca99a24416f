#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace ui {

/// The final target's bar of parts: which parts are broken, which broke with the last throw and which one
/// breaks next, revealed part by part.
class ProgressBar : public engine::Behaviour {
public:
    /// currentValueProgress: parts of the target still standing; destroyableFinalTargetParts: how many the
    /// last throw broke. Values outside 0..parts do nothing.
    void SetProgress(int currentValueProgress, bool isWin, int destroyableFinalTargetParts);
    /// Every part and the chest fade to the alpha over 0.5 s after the delay.
    void AnimationShowProgressBar(float alpha, float duration);
    /// Every part shows the empty sprite.
    void Clear();

    std::vector<engine::Handle<engine::Image>> m_barParts;
    engine::Handle<engine::Image> m_ches;
    /// Sprite keys.
    std::string m_full;
    std::string m_empty;
    std::string m_fall;
    std::string m_current;

private:
    /// After the delay the part swells and settles, taking the sprite as it settles.
    void AnimatePart(int index, float delay, const std::string& sprite);
};

} // namespace ui

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/math/Color.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class ZonesConfig;

/// A numbered cell of a strip: a passed, current or coming background (the first two in the current
/// zone's gradient) and its number, or "...".
class StripCell : public engine::Behaviour, public engine::IInjectable {
public:
    enum class Flag { Prev = 0, Current = 1, Next = 2 };

    void InjectDependencies(engine::DiContainer& container) override;

    engine::Handle<engine::Image> m_prevLevelBgImage;
    engine::Handle<engine::Image> m_currentLevelBgImage;
    engine::Handle<engine::Image> m_nextLevelBgImage;
    engine::Handle<engine::Text> m_levelText;
    engine::Color m_levelTextColorDefault = engine::Color::White;
    engine::Color m_levelTextColorNext{0.35f, 0.38f, 0.45f, 1.0f};

protected:
    /// The kind of a number against the 0-based current index: below it passed, at it current.
    static Flag FlagOf(int levelNumber, int currentUserIndex);
    /// Hides all three backgrounds, shows the one of the kind (coloured unless coming) and writes the
    /// text in its colour; returns the kind.
    Flag SetupCell(int levelNumber, int currentUserIndex, const std::string& text);

    std::shared_ptr<ZonesConfig> m_zonesConfig;
};

} // namespace game

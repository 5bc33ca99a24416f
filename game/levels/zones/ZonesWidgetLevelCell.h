#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/levels/zones/StripCell.h"
#include "game/levels/zones/ZonesConfig.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace game {

class GameCoreConfig;

/// A level's cell of the zone strip: its number, its background by passed, current or coming, a
/// special-label flag, and a bounce while it is the current level.
class ZonesWidgetLevelCell : public StripCell {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void Setup(int levelNumber, int currentUserIndex);
    void SetupDots(int levelNumber, int currentUserIndex);

    bool IsBouncing() const { return m_animationBounce.IsActive(); }

    engine::Handle<engine::Image> m_flag;
    engine::Handle<engine::Image> m_currentFlag;
    engine::AnimationCurve m_scaleAnimationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    glm::vec2 m_endValue{0.0f, 12.0f};
    float m_duration = 0.6f;
    std::vector<std::string> m_prevFlags;
    std::vector<std::string> m_currentFlags;
    std::vector<std::string> m_nextFlags;

protected:
    void OnDestroy() override;

private:
    void SetupLevel(int levelNumber, int currentUserIndex, const std::string& text);
    void ShowFlag(const std::string& levelId, Flag flag);
    void StopBounce();
    void StartBounce();

    std::shared_ptr<GameCoreConfig> m_gameCoreConfig;
    engine::Tween m_animationBounce;
    glm::vec3 m_startPosition{0.0f};
    bool m_hasStartPosition = false;
};

} // namespace game

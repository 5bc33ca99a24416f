/*
 * Dresses one cell of the zone strip for a level, with an optional special-label flag and a bounce
 * on the current level. Setup and SetupDots differ only in the text and share SetupLevel, which
 * first clears what the previous level left behind. StripCell then sets up the common part and
 * returns the cell's state, which decides whether the bounce starts and which flag image and
 * sprite list are used.
 */
#include "game/levels/zones/ZonesWidgetLevelCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Image.h"
#include "game/levels/LevelsConfig.h"
#include "game/loop/GameCoreConfig.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<ZonesWidgetLevelCell>("ZonesWidgetLevelCell").Base<StripCell>();
const auto kFields = engine::FieldRegistration<ZonesWidgetLevelCell>("ZonesWidgetLevelCell")
                         .Field("m_flag", &ZonesWidgetLevelCell::m_flag)
                         .Field("m_currentFlag", &ZonesWidgetLevelCell::m_currentFlag)
                         .Field("m_scaleAnimationCurve", &ZonesWidgetLevelCell::m_scaleAnimationCurve)
                         .Field("m_endValue", &ZonesWidgetLevelCell::m_endValue)
                         .Field("m_duration", &ZonesWidgetLevelCell::m_duration)
                         .Field("m_prevFlags", &ZonesWidgetLevelCell::m_prevFlags)
                         .Field("m_currentFlags", &ZonesWidgetLevelCell::m_currentFlags)
                         .Field("m_nextFlags", &ZonesWidgetLevelCell::m_nextFlags);

void Hide(engine::Image* image) {
    if (image != nullptr) {
        image->GetGameObject().SetActive(false);
    }
}

} // namespace

void ZonesWidgetLevelCell::InjectDependencies(engine::DiContainer& container) {
    // This override replaces the base version, so StripCell's own injection has to be called from
    // here.
    StripCell::InjectDependencies(container);
    m_gameCoreConfig = container.TryResolve<GameCoreConfig>();
}

void ZonesWidgetLevelCell::Setup(int levelNumber, int currentUserIndex) {
    SetupLevel(levelNumber, currentUserIndex, std::to_string(levelNumber));
}

void ZonesWidgetLevelCell::SetupDots(int levelNumber, int currentUserIndex) {
    SetupLevel(levelNumber, currentUserIndex, "...");
}

void ZonesWidgetLevelCell::SetupLevel(int levelNumber, int currentUserIndex, const std::string& text) {
    std::string levelId;
    if (m_gameCoreConfig != nullptr && m_gameCoreConfig->GetLevelsConfig() != nullptr) {
        // Level numbers are 1-based, while the config is asked with a 0-based index.
        levelId = m_gameCoreConfig->GetLevelsConfig()->GetLevelConfig(levelNumber - 1).LevelId;
    }
    // ShowFlag only turns an image on, so both are hidden first; otherwise a cell that stops being
    // current would keep its old flag.
    Hide(m_flag.Get());
    Hide(m_currentFlag.Get());
    // A cell set up again stands for another level: the last bounce ends where it started.
    StopBounce();
    const Flag flag = SetupCell(levelNumber, currentUserIndex, text);
    if (flag == Flag::Current) {
        StartBounce();
    }
    ShowFlag(levelId, flag);
}

void ZonesWidgetLevelCell::ShowFlag(const std::string& levelId, Flag flag) {
    const ZonesConfig::ZoneFlag* zoneFlag =
        m_zonesConfig != nullptr ? m_zonesConfig->FindZoneFlag(levelId) : nullptr;
    if (zoneFlag == nullptr) {
        return;
    }
    const std::vector<std::string>& sprites = flag == Flag::Prev      ? m_prevFlags
                                              : flag == Flag::Current ? m_currentFlags
                                                                      : m_nextFlags;
    // The enum value is the position in the list: Shield is 2 and takes the third sprite. A list
    // too short for it leaves the flag hidden.
    const auto index = static_cast<std::size_t>(zoneFlag->SpriteFlag);
    engine::Image* image = flag == Flag::Current ? m_currentFlag.Get() : m_flag.Get();
    if (image == nullptr || index >= sprites.size()) {
        return;
    }
    image->SetSprite(sprites[index], image->SpriteSize());
    image->GetGameObject().SetActive(true);
}

void ZonesWidgetLevelCell::StopBounce() {
    m_animationBounce.Kill();
    engine::Image* image = m_currentLevelBgImage.Get();
    // Without a recorded start no bounce has begun, and the image stays where it is.
    if (image != nullptr && m_hasStartPosition) {
        image->GetTransform().SetPosition(m_startPosition);
    }
}

void ZonesWidgetLevelCell::StartBounce() {
    engine::Image* image = m_currentLevelBgImage.Get();
    if (image == nullptr) {
        return;
    }
    engine::Transform* transform = &image->GetTransform();
    // Recorded once, before the first tween moves the image, so a point midway through a bounce is
    // never taken for the start.
    if (!m_hasStartPosition) {
        m_startPosition = transform->Position();
        m_hasStartPosition = true;
    }
    transform->SetPosition(m_startPosition);
    // Copied so that the easing does not reach back into this cell while the tween runs.
    const engine::AnimationCurve curve = m_scaleAnimationCurve;
    // The getter and setter hold a raw Transform pointer and must not run once the image is gone,
    // so the tween is given the image's lifetime as its target.
    m_animationBounce =
        engine::Tween::To([transform] { return transform->LocalPosition(); },
                          [transform](const glm::vec3& value) { transform->SetLocalPosition(value); },
                          glm::vec3(m_endValue.x, m_endValue.y, 0.0f), m_duration)
            .SetEase([curve](float t) { return curve.Evaluate(t); })
            .SetLoops(-1)
            .SetTarget(image->Lifetime());
}

void ZonesWidgetLevelCell::OnDestroy() {
    // Unlike StopBounce, this does not touch the image, which may be going away as well.
    m_animationBounce.Kill();
}

} // namespace game

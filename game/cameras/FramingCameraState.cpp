/*
 * Fills one weighted target group with the player and a range of the level's second targets.
 * FrameLevel does the joining for the menu and run-animation states, which differ in how many
 * targets they ask for, while JoinSecondTarget adds a single target by index and is also open to
 * other derived states.
 */
#include "game/cameras/FramingCameraState.h"

#include "engine/cameras/TargetGroup.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "game/characters/PersonBase.h"
#include "game/levels/AbstractCustomLevelInfo.h"

#include <limits>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<FramingCameraState>("FramingCameraState").Base<BaseCameraState>();
const auto kFields = engine::FieldRegistration<FramingCameraState>("FramingCameraState")
                         .Field("m_targetGroup", &FramingCameraState::m_targetGroup)
                         .Field("m_playerWeight", &FramingCameraState::m_playerWeight)
                         .Field("m_playerRadius", &FramingCameraState::m_playerRadius)
                         .Field("m_enemyWeight", &FramingCameraState::m_enemyWeight)
                         .Field("m_enemyRadius", &FramingCameraState::m_enemyRadius);
const auto kMenu = engine::TypeRegistration<MenuCameraState>("MenuCameraState").Base<FramingCameraState>();
const auto kRun =
    engine::TypeRegistration<RunAnimationCameraState>("RunAnimationCameraState").Base<FramingCameraState>();

} // namespace

void FramingCameraState::FrameLevel(std::size_t first, std::size_t count) {
    Join(m_targetGroup.Get(), PlayerTransform(), m_playerWeight, m_playerRadius);
    const AbstractCustomLevelInfo* level = GetAbstractCustomLevelInfo();
    if (level == nullptr) {
        return;
    }
    const std::size_t total = level->FollowSecondCameraTransforms().size();
    // Comparing i - first with count avoids the sum first + count, which would wrap for the menu's
    // maximum count: with first 2 it would become 1. With first 0 and count 1, only index 0 joins.
    for (std::size_t i = first; i < total && i - first < count; ++i) {
        JoinSecondTarget(i);
    }
}

void FramingCameraState::JoinSecondTarget(std::size_t index) {
    const AbstractCustomLevelInfo* level = GetAbstractCustomLevelInfo();
    // An index past the end is ignored, so a caller may step beyond the last target without
    // checking.
    if (level != nullptr && index < level->FollowSecondCameraTransforms().size()) {
        Join(m_targetGroup.Get(), level->FollowSecondCameraTransforms()[index].Get(), m_enemyWeight,
             m_enemyRadius);
    }
}

void MenuCameraState::Init(AbstractCustomLevelInfo& level) {
    FramingCameraState::Init(level);
    // The largest possible count sets no limit, so the list's own size ends the loop.
    FrameLevel(0, std::numeric_limits<std::size_t>::max());
}

void MenuCameraState::SubscribeSignals() {
    ListenToKills([this](PersonBase& person) { Leave(m_targetGroup.Get(), &person.GetTransform()); });
}

void RunAnimationCameraState::Init(AbstractCustomLevelInfo& level) {
    // The base Init comes first because FrameLevel takes the level from the base getter and not
    // from this argument.
    FramingCameraState::Init(level);
    FrameLevel(0, 1);
}

} // namespace game

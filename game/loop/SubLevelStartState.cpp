/*
 * Plays one sub-level and turns its result into a graph trigger. OnEnter listens for failure and
 * loads the level; completion and failure both pass through TakeOutcome, so whichever comes first
 * decides. OnExit ends the listening.
 */
#include "game/loop/SubLevelStartState.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "framework/profile/User.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/UserExtension.h"
#include "game/loop/GameStateConstants.h"
#include "game/loop/ILevelResult.h"

#include <algorithm>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<SubLevelStartState>("SubLevelStartState")
                       .FullName("Quarn.GameCore.Gameplay.States.SubLevelStartState")
                       .Base<BaseGameState>()
                       .Interface<engine::IInjectable>();

} // namespace

void SubLevelStartState::OnEnter() {
    // Reset before subscribing and loading, because LoadLevel can report completion while OnEnter
    // is still running.
    m_hasOutcome = false;
    if (LevelResult != nullptr) {
        // Calls the virtual OnLevelFail, so an override in a derived state takes effect. The id is
        // kept for OnExit, which must remove the handler so that a later failure does not reach a
        // state that has been left.
        m_levelFailHandler = LevelResult->OnLevelFailEvent().Add([this] { OnLevelFail(); });
    }
    LoadLevel();
}

void SubLevelStartState::OnExit() {
    if (LevelResult != nullptr && m_levelFailHandler != 0) {
        LevelResult->OnLevelFailEvent().Remove(m_levelFailHandler);
    }
    m_levelFailHandler = 0;
}

void SubLevelStartState::LoadLevel() {
    if (User == nullptr || GameConfig == nullptr) {
        return;
    }
    const std::string levelId = UserExtension::GetTargetLevelId(*User, *GameConfig);
    if (levelId.empty()) {
        engine::Log::Error("ERROR: " + ClassName() + ": LoadLevel: level index " +
                           std::to_string(User->Data().CurrentLevelIndex.Value()) +
                           " has no sub-level to play; the level ends");
        // A missing level counts as completed, so the graph moves on instead of waiting for an
        // outcome that cannot come.
        OnLevelComplete();
        return;
    }
    if (LevelLoader == nullptr) {
        engine::Log::Error("ERROR: " + ClassName() + ": LoadLevel: no level loader is bound");
        return;
    }
    LevelLoader->Show(levelId, [this](LevelInfo* level) { OnLevelShowed(level); });
}

bool SubLevelStartState::TakeOutcome() {
    if (m_hasOutcome) {
        engine::Log::Warning(ClassName() +
                             ": the sub-level already has its outcome; a second report is ignored");
        return false;
    }
    m_hasOutcome = true;
    return true;
}

void SubLevelStartState::OnLevelComplete() {
    if (!TakeOutcome()) {
        return;
    }
    auto& subLevel = User->Data().CurrentSubLevel;
    // With three sub-levels, finishing the first moves CurrentSubLevel from 0 to 1 and the graph's
    // count from 3 to 2. Both change before the trigger, so the following states see the new
    // values.
    subLevel.SetValue(subLevel.Value() + 1);
    // Never below 0: the graph's "> 0" and "= 0" transitions must between them always hold one.
    SetInteger(GameStateConstants::Parameters::SubLevels,
               std::max(0, GetInteger(GameStateConstants::Parameters::SubLevels) - 1));
    SetTrigger(GameStateConstants::OnLevelComplete);
}

void SubLevelStartState::OnLevelFail() {
    if (!TakeOutcome()) {
        return;
    }
    // Failure leaves CurrentSubLevel and the graph's count as they were.
    SetTrigger(GameStateConstants::OnLevelFail);
}

} // namespace game

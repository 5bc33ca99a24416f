#pragma once

#include "engine/json/JsonMembers.h"
#include "framework/data/DataModelOf.h"
#include "game/loop/SessionArgs.h"

#include <memory>

namespace game {

/// The game core's saved data: nothing is saved yet, so its text is an empty record.
class GameCoreData {
public:
    static void Describe(engine::JsonMembers<GameCoreData>&) {}
};

/// The game core's data model (stored under "Quarn.GameCore.Main.DataModel"), holding the outcome of
/// the last level, which lives only while the game runs.
class GameCoreDataModel : public framework::DataModelOf<GameCoreData> {
public:
    const std::shared_ptr<SessionArgs>& LastSessionData() const { return m_lastSessionData; }
    void SetLastSessionData(std::shared_ptr<SessionArgs> args) { m_lastSessionData = std::move(args); }

private:
    std::shared_ptr<SessionArgs> m_lastSessionData = std::make_shared<SessionArgs>();
};

} // namespace game

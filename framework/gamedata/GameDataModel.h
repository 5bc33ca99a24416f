#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/TimeSpan.h"
#include "framework/bootstrap/IAutoBindDataModel.h"
#include "framework/data/DataModelOf.h"
#include "framework/gamedata/GameData.h"

#include <set>
#include <string>
#include <vector>

namespace framework {

/// The game data model: GameData is saved; its own properties are state of the running application
/// that starts from its defaults at every start and is never saved.
class GameDataModel : public DataModelOf<GameData>, public IAutoBindDataModel {
public:
    /// The level object now shown (the game's level component), or null.
    engine::Component* AbstractCustomLevelInfo() const { return m_abstractCustomLevelInfo.Get(); }
    void SetAbstractCustomLevelInfo(engine::Component* levelInfo) { m_abstractCustomLevelInfo = levelInfo; }

    /// Nicknames already given to enemies since the start.
    std::set<std::string> IgnoreNames;
    std::vector<int> SelectedWeaponSlotIndexes;
    bool IsFirstSublevelRun = true;
    bool IsFinalFailed = true;
    engine::TimeSpan WaitingTime = engine::TimeSpan::Zero();
    int CollectedCoins = 0;

private:
    engine::Handle<engine::Component> m_abstractCustomLevelInfo;
};

} // namespace framework

#pragma once

#include "rewards/result/ResultScreenModuleUiBase.h"

namespace framework {
class GameDataModel;
}
namespace game {
class BonusLevelGiftPanelData;
}

namespace rewards {

/// The game's result screen: every queued step runs after a win and after a loss; the result step is
/// skipped after the final throw was given up, a panel step (the bonus-level gift) runs only after a
/// bonus level, and that panel's hide ends the result screen.
class CustomResultScreenModuleUi : public ResultScreenModuleUiBase {
public:
    ModuleOperationPtr ShowNextScreen(HideOperationPtr hideModuleOperation) override;

protected:
    void InjectMembers(engine::DiContainer& container) override;
    void OnPanelStepHidden(const std::string& panelId) override;

private:
    /// The gift data of the bonus level just played; none after any other level.
    std::shared_ptr<game::BonusLevelGiftPanelData> BonusLevelGiftData() const;
    /// True when the level just played ended with its final throw given up.
    bool IsFinalFailed() const;

    std::shared_ptr<framework::GameDataModel> GameDataModel;
};

} // namespace rewards

#pragma once

#include "framework/assets/PanelAssetReference.h"
#include "framework/remote/RemoteConfig.h"

#include <string>
#include <vector>

namespace rewards {

/// The result screen's steps after a level, in the order they run, the framework lose panel's retry
/// countdown and whether a loss shows the lose panel at all.
class ResultScreenConfig : public framework::RemoteConfig {
public:
    /// One step of the result screen.
    class ResultScreenItem {
    public:
        enum class ResultScreenType {
            /// Never queued.
            Undefined = 0,
            /// The result, lose or restart panel.
            Result = 1,
            /// A module, by name.
            Module = 2,
            /// A panel, by asset id.
            UiPanel = 3,
        };

        /// "[ResultScreenItem m_resultType=Module m_moduleName=FortuneWheelModule]"; the module name only for
        /// module steps, the panel reference only for panel steps.
        std::string ToString() const;

        ResultScreenType m_resultType = ResultScreenType::Undefined;
        std::string m_moduleName;
        framework::PanelAssetReference m_panelReference;
        /// Read by the framework module UI only: the step runs after a lost level.
        bool m_onDefeat = true;
        /// Read by the framework module UI only: the step runs after a won level.
        bool m_onWin = true;
    };
    using ResultScreenType = ResultScreenItem::ResultScreenType;

    float RetryTimerSeconds() const { return m_retryTimerSeconds; }
    const std::vector<ResultScreenItem>& ResultScreenItems() const { return m_resultScreenItems; }
    bool ShowLosePanelOnLose() const { return m_showLosePanelOnLose; }

    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

    float m_retryTimerSeconds = 5.0f;
    std::vector<ResultScreenItem> m_resultScreenItems;
    bool m_showLosePanelOnLose = true;
};

/// The enumerator's name ("Result").
const char* ToString(ResultScreenConfig::ResultScreenType type);

} // namespace rewards

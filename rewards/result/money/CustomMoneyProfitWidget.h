#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "rewards/result/money/MoneyProfitWidgetBase.h"

namespace framework {
class GameDataModel;
}
namespace game {
class GameConfig;
}
namespace ui {
class CustomUI3DObject;
}

namespace rewards {

/// The game's coin reward on the result panel: the offer takes the publisher's video first, the
/// no-thanks button appears after the configured delay, a gold pile shows beside the coins, and the
/// publisher hears of the won level.
class CustomMoneyProfitWidget : public MoneyProfitWidgetBase {
public:
    static constexpr const char* PublisherPlacement = "level_win_mfzs";

    void InjectDependencies(engine::DiContainer& container) override;
    void HideWidget(bool immediate) override;
    /// The plaque of the Oppo channel, shown 0.2 s after the widget is switched on.
    void ShowLevel_Win();

    engine::Handle<ui::CustomUI3DObject> m_ui3DObject;
    /// The small pile of gold beside the coins.
    engine::AssetReference m_smallGoldModelReference;
    engine::Handle<engine::Text> m_noThanksText;
    /// The no-thanks label, filled with the plain coins.
    std::string m_noThanksFormat = "{0}";

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowCoinsPanel() override;
    void ShowRewardModel() override;
    std::string FormatMoney(double value) const override;
    bool IsOfferVideoReady() const override;
    void PlayOfferVideo(std::function<void()> onSuccess, std::function<void()> onFailed) override;
    void ArmNoThanks() override;
    void OnOfferDeclined() override;
    void OnOfferTaken() override;
    void OnCoinsAdded() override;

private:
    void KillSequences();

    std::shared_ptr<framework::GameDataModel> GameDataModel;
    std::shared_ptr<game::GameConfig> GameConfig;
    engine::Sequence m_nothanksSequence;
    engine::Sequence m_showLevelWinSequence;
};

} // namespace rewards

#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/core/Handle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/tween/Sequence.h"
#include "game/levels/BonusLevelGiftPanelData.h"
#include "rewards/result/ClickHook.h"
#include "rewards/result/CurtainExit.h"
#include "ui/panels/UiPanel.h"

#include <memory>
#include <string>

namespace engine {
class ParticleSystem;
class SignalBus;
class Text;
} // namespace engine
namespace framework {
class GameDataModel;
class IAds;
class IAnalytics;
class User;
} // namespace framework
namespace game {
class BonusLevelConfig;
}
namespace ui {
class ButtonWidget;
class CustomUI3DObject;
} // namespace ui

namespace rewards {

class ResultLevelWidget;

/// The gift after a bonus level: a person skin with its weapon sets, or a pile of coins, for a rewarded
/// video (the publisher's first); after 3 s a no-thanks button takes fewer coins instead. A claimed gift
/// jumps into the shop button before it is granted; the panel then leaves behind the curtain and hides,
/// which ends the result screen.
class BonusLevelGiftPanel : public ui::UiPanel<game::BonusLevelGiftPanelData> {
public:
    using BonusLevelGiftPanelData = game::BonusLevelGiftPanelData;

    static constexpr const char* PublisherPlacement = "gift_mfzs";
    static constexpr const char* Plaque = "level_up";
    static constexpr const char* Interstitial = "after_bonus_result_screen";
    /// The no-thanks button comes after this long.
    static constexpr float NoThanksDelay = 3.0f;

    void InjectDependencies(engine::DiContainer& container) override;
    void ShowPanel(bool showInstance) override;
    void HidePanel(bool hideInstance) override;

    void OnAdsButtonClicked();
    void OnNoThanksButtonClick();
    /// Leaves, once.
    void Hide();

    engine::Handle<ui::ButtonWidget> m_adsSkinButtonWidget;
    engine::Handle<ui::ButtonWidget> m_adsMoneyButtonWidget;
    engine::Handle<ui::ButtonWidget> m_shopButtonWidget;
    engine::Handle<engine::Text> m_adsMoneyText;
    engine::Handle<engine::Button> m_noThanksButton;
    engine::Handle<engine::Text> m_exitButtonText;
    std::string m_defaultMoneyTextFormat = "GET {0} <sprite index=0>";
    std::string m_adsMoneyTextFormat = "{0} <sprite index=0>";
    engine::Handle<ui::CustomUI3DObject> m_ui3DObject;
    engine::Handle<engine::ParticleSystem> m_openParticle;
    engine::AssetReference m_bigGoldModelReference;
    engine::Handle<ResultLevelWidget> m_resultLevelWidget;
    engine::Handle<engine::Text> m_titleText;
    std::string m_titleName = "BONUS LEVEL";
    float m_bonusProgressGiftAnimatorDuration = 1.5f;
    engine::AnimationCurve m_bonusProgressGiftAnimatorSpeedAnimationCurve;
    engine::Handle<engine::ParticleSystem> m_confettiParticleSystem;
    std::string m_placement = "bonus_level_reward";

    bool IsHideCalled() const { return m_isHideCalled; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int AdsMoneyCount() const;
    int DefaultMoneyCount() const;
    engine::Routine ShowNoThxButton();
    void TryDisableCoroutine();
    void HookOffer();
    void LoadGift();
    void MoveToShop();
    void ApplyGift();
    void GrantSkin();
    /// Adds the coins, flying them from the tag when the counter is up, and leaves once they have landed.
    void PayCoins(int coins, engine::Transform* tag);
    /// Closes the curtain, may show the interstitial, then hides the panel.
    void CloseCurtainAndHide(bool isShowInter);

    std::shared_ptr<framework::IAds> m_ads;
    std::shared_ptr<framework::IAnalytics> m_analytics;
    std::shared_ptr<framework::User> m_user;
    std::shared_ptr<game::BonusLevelConfig> m_bonusLevelConfig;
    std::shared_ptr<engine::SignalBus> m_signalBus;
    std::shared_ptr<framework::GameDataModel> m_gameDataModel;
    engine::Handle<ui::ButtonWidget> m_currentButtonWidget;
    engine::RoutineHandle m_showNoThxCoroutine;
    bool m_isHideCalled = false;
    ClickHook m_offerClick;
    ClickHook m_noThanksClick;
    engine::Sequence m_claimSequence;
    engine::Sequence m_showMessageSequence;
    CurtainExit m_curtainExit;
};

} // namespace rewards

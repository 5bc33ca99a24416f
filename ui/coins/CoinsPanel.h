#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/core/Handle.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "ui/coins/CoinsAwaiter.h"
#include "ui/panels/UiPanel.h"
#include "ui/pools/TransformPool.h"

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class LayoutGroup;
class ParticleSystem;
class RectTransform;
} // namespace engine

namespace ui {

class FlyItemLogic;
class ICoinsBalance;

/// Where the counter's content sits.
struct CoinsPanelData : UIPanelData {
    explicit CoinsPanelData(glm::vec2 anchorPosition) : AnchorPosition(anchorPosition) {}
    glm::vec2 AnchorPosition;
};

/// The coin counter. It shows every balance change at once, except the increase that follows a
/// CoinsAwaiter: that one flies in as coins from the awaiter's tag, the shown value counting up as each
/// lands, and the awaiter's callback runs when the last has landed.
class CoinsPanel : public UiPanel<CoinsPanelData> {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void Initialize(std::shared_ptr<UIPanelData> data) override;
    void UpdatePanel(std::shared_ptr<UIPanelData> data) override;
    void ShowPanel(bool showInstance) override;
    void HidePanel(bool hideInstance) override;

    void OnCoinsAwait(const CoinsAwaiter& awaiter);
    void OnCoinsChanged(double value);
    double ShowedCoins() const { return m_lastCoinsCount; }
    void SetShowedCoins(double value);
    /// Flies 20 coins in from the panel itself.
    void TestValue();

    std::string m_defaultFormat = "0.00";
    engine::Handle<engine::Transform> m_targetTag;
    engine::Handle<engine::Text> m_coinsValue;
    TransformPool m_coinPool;
    engine::Handle<engine::RectTransform> m_contentRectTransform;
    engine::Handle<engine::LayoutGroup> m_contentLayoutGroup;
    std::shared_ptr<FlyItemLogic> m_flyItemLogic;
    /// The flight asset the template names; loaded when the counter awakes unless a flight is set.
    engine::AssetReference m_flyItemLogicReference;
    engine::Handle<engine::ParticleSystem> m_increaseFxParticleSystem;

protected:
    void Awake() override;
    void OnDestroy() override;
    /// Called by ShowPanel after the base show, before the balance is read and shown.
    virtual void OnBeforeBalanceShown() {}
    /// Called after every change of the shown text (the game's counter rebuilds its layout here).
    virtual void OnShowedCoinsChanged() {}
    const std::shared_ptr<ICoinsBalance>& User() const { return m_user; }

private:
    std::shared_ptr<UIPanelData> WithDefault(std::shared_ptr<UIPanelData> data) const;
    void StartFlight(const CoinsAwaiter& awaiter, double value);
    /// Ends the running flight without completing it; its callback still runs.
    void StopFlight();
    void RebuildLayout();

    std::optional<CoinsAwaiter> m_lastAwaiter;
    /// The awaiter of the flight in the air.
    std::optional<CoinsAwaiter> m_flyingAwaiter;
    engine::Sequence m_flight;
    double m_lastCoinsCount = 0.0;
    double m_balance = 0.0;
    std::shared_ptr<ICoinsBalance> m_user;
    std::shared_ptr<engine::SignalBus> m_coinsSignalBus;
};

} // namespace ui

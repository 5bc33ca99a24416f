/*
 * Keeps the shown coin count in step with the balance and flies awaited increases in. A
 * CoinsAwaiter arrives over the signal bus and waits in m_lastAwaiter for the next balance change;
 * if that is a rise, it moves to m_flyingAwaiter and a flight starts whose landings count the
 * shown value up. The awaiter must therefore be fired before the balance is changed. m_balance
 * holds the latest real amount and m_lastCoinsCount the shown one; they can differ while coins are
 * in the air. A stored awaiter leaves its slot before its callback runs, so the callback never
 * finds itself still pending.
 */
#include "ui/coins/CoinsPanel.h"

#include "engine/assets/AssetOperationHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/coins/FlyItemLogic.h"
#include "ui/coins/ICoinsBalance.h"

#include <algorithm>

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<CoinsPanel>("CoinsPanel")
                       .FullName("Modules.Core.Modules.Scripts.UI.Panels.CoinsPanel")
                       .Base<UIPanel>()
                       .Interface<engine::IInjectable>();
// The key m_flyItemLogic fills m_flyItemLogicReference, not the member of the same name, which
// holds the loaded asset.
const auto kFields = engine::FieldRegistration<CoinsPanel>("CoinsPanel")
                         .Field("m_defaultFormat", &CoinsPanel::m_defaultFormat)
                         .Field("m_targetTag", &CoinsPanel::m_targetTag)
                         .Field("m_coinsValue", &CoinsPanel::m_coinsValue)
                         .Field("m_coinPool", &CoinsPanel::m_coinPool)
                         .Field("m_contentRectTransform", &CoinsPanel::m_contentRectTransform)
                         .Field("m_contentLayoutGroup", &CoinsPanel::m_contentLayoutGroup)
                         .Field("m_flyItemLogic", &CoinsPanel::m_flyItemLogicReference)
                         .Field("m_increaseFxParticleSystem", &CoinsPanel::m_increaseFxParticleSystem);

void RunCallback(const std::optional<CoinsAwaiter>& awaiter) {
    // An awaiter may carry no callback, as in TestValue, and calling an empty std::function
    // throws.
    if (awaiter && awaiter->Callback) {
        awaiter->Callback();
    }
}

glm::vec3 WorldPosition(const engine::Handle<engine::Transform>& transform) {
    return transform ? transform->Position() : glm::vec3(0.0f);
}
} // namespace

void CoinsPanel::InjectDependencies(engine::DiContainer& container) {
    UiPanel::InjectDependencies(container);
    m_user = container.TryResolve<ICoinsBalance>();
    if (!m_flyItemLogic) {
        m_flyItemLogic = container.TryResolve<FlyItemLogic>();
    }
}

void CoinsPanel::Awake() {
    UiPanel::Awake();
    if (m_flyItemLogic || !m_flyItemLogicReference.RuntimeKeyIsValid()) {
        return;
    }
    const engine::AssetOperationHandle load =
        m_flyItemLogicReference.LoadAssetAsync(engine::TypeRegistry::Instance().Find<FlyItemLogic>());
    const auto take = [self = engine::Handle<CoinsPanel>(this)](const engine::AssetOperationHandle& done) {
        // By the time the load ends the panel may be gone, or it may have been given a flight,
        // which then stays.
        if (self && !self->m_flyItemLogic) {
            self->m_flyItemLogic = done.Result().As<FlyItemLogic>();
        }
    };
    // A load that has already finished is taken here, so the flight is there when Awake returns. A
    // running one delivers it later, and until then StartFlight counts coins at once.
    if (load.IsDone()) {
        take(load);
    } else if (load.IsValid()) {
        load.Completed().Add(take);
    }
}

void CoinsPanel::OnDestroy() {
    if (m_flyItemLogicReference.IsValid()) {
        m_flyItemLogicReference.ReleaseAsset();
    }
    UiPanel::OnDestroy();
}

std::shared_ptr<UIPanelData> CoinsPanel::WithDefault(std::shared_ptr<UIPanelData> data) const {
    if (data) {
        return data;
    }
    // Without data the content keeps its place: Initialize writes its own current position back to
    // it.
    const engine::RectTransform* content = m_contentRectTransform.Get();
    return std::make_shared<CoinsPanelData>(content != nullptr ? content->AnchoredPosition()
                                                               : glm::vec2(0.0f));
}

void CoinsPanel::Initialize(std::shared_ptr<UIPanelData> data) {
    UiPanel::Initialize(WithDefault(std::move(data)));
    if (engine::RectTransform* content = m_contentRectTransform.Get(); content != nullptr && Data()) {
        content->SetAnchoredPosition(Data()->AnchorPosition);
    }
    // Kept while the counter exists, so an awaiter fired while it is hidden still gets its callback.
    if (const auto& bus = SignalBus()) {
        const engine::SignalSubscription subscription =
            bus->Subscribe<CoinsAwaiter>([this](const CoinsAwaiter& awaiter) { OnCoinsAwait(awaiter); });
        AddSubscription([bus, subscription] { bus->TryUnsubscribe(subscription); });
    }
}

void CoinsPanel::UpdatePanel(std::shared_ptr<UIPanelData> data) {
    UiPanel::UpdatePanel(WithDefault(std::move(data)));
}

void CoinsPanel::ShowPanel(bool showInstance) {
    UiPanel::ShowPanel(showInstance);
    // A derived counter may top the balance up here. Were the balance read first, the subscription
    // below would report the top-up as a gain and could play the increase effect.
    OnBeforeBalanceShown();
    if (!m_user) {
        engine::Log::Error(Describe() + ": no coin balance is bound; the counter shows nothing");
        return;
    }
    // Before the profile loads the counter shows 0; the balance's change then brings the saved coins.
    m_balance = m_user->IsLoaded() ? m_user->CoinsCount() : 0.0;
    // Set directly, not through SetShowedCoins, so opening the counter on a loaded balance does
    // not count as an increase.
    m_lastCoinsCount = m_balance;
    if (engine::Text* text = m_coinsValue.Get()) {
        text->SetText(engine::FormatNumber(m_lastCoinsCount, m_defaultFormat));
    }
    // The balance tells its current value on subscribing, so OnCoinsChanged already runs inside
    // this call and needs m_lastCoinsCount set.
    Subscribe(m_user->CoinsCountReactive(), [this](const double& value) { OnCoinsChanged(value); });
}

void CoinsPanel::HidePanel(bool hideInstance) {
    // The flying awaiter's callback runs first, then the waiting one's, so neither caller is left
    // hanging. A half-counted value is not corrected here; the next ShowPanel reads the balance
    // anew.
    StopFlight();
    RunCallback(std::exchange(m_lastAwaiter, std::nullopt));
    UiPanel::HidePanel(hideInstance);
}

void CoinsPanel::OnCoinsAwait(const CoinsAwaiter& awaiter) {
    if (State() != PanelState::Show && State() != PanelState::Showing) {
        RunCallback(awaiter);
        return;
    }
    if (m_lastAwaiter) {
        engine::Log::Warning("Some awaiter not cleared - mean that you not call User.Coins change. Anim not "
                             "started. Callback force "
                             "cellade");
        RunCallback(std::exchange(m_lastAwaiter, std::nullopt));
    }
    m_lastAwaiter = awaiter;
}

void CoinsPanel::OnCoinsChanged(double value) {
    m_balance = value;
    if (!m_lastAwaiter) {
        SetShowedCoins(value);
        return;
    }
    // The rise is measured from the shown value, not from the previous balance. With 103 shown
    // during a flight to 130, a change to 120 is still a rise of 17 and flies.
    if (value - m_lastCoinsCount <= 0.0) {
        SetShowedCoins(value);
        RunCallback(std::exchange(m_lastAwaiter, std::nullopt));
        return;
    }
    StartFlight(*std::exchange(m_lastAwaiter, std::nullopt), value);
    RebuildLayout();
}

void CoinsPanel::StartFlight(const CoinsAwaiter& awaiter, double value) {
    StopFlight();
    if (!m_flyItemLogic) {
        engine::Log::Error(Describe() + ": no flight asset; the coins are counted at once");
        SetShowedCoins(value);
        RunCallback(awaiter);
        return;
    }
    // Stored before the flight starts, so that both the completion and StopFlight can find the
    // callback.
    m_flyingAwaiter = awaiter;
    // The order is amount, target, start, pool. A tag that no longer exists gives the world
    // origin.
    const FlyItemData flight{value - m_lastCoinsCount, WorldPosition(m_targetTag), WorldPosition(awaiter.Tag),
                             &m_coinPool};
    const engine::Handle<CoinsPanel> self(this);
    m_flight = m_flyItemLogic->StartFlyItem(
        flight,
        [self](double part) {
            // A balance that fell meanwhile caps what the landing coins may show.
            if (CoinsPanel* panel = self.Get()) {
                // With 100 shown, a balance of 130 and ten items of 3, the landings show 103, 106
                // and so on. If the balance drops to 110 on the way, 110 is shown at once and
                // later landings stay there.
                panel->SetShowedCoins(std::min(panel->m_lastCoinsCount + part, panel->m_balance));
            }
        },
        [self] {
            if (CoinsPanel* panel = self.Get()) {
                // Ends on the exact balance, whatever the rounded parts added up to.
                panel->SetShowedCoins(panel->m_balance);
                // Cleared before the callback, which may start a new flight that a later reset
                // would wipe out.
                panel->m_flight = engine::Sequence();
                RunCallback(std::exchange(panel->m_flyingAwaiter, std::nullopt));
            }
        });
}

void CoinsPanel::StopFlight() {
    // Only this counter's flight: other counters may share the flight asset.
    m_flight.Kill(false);
    m_flight = engine::Sequence();
    RunCallback(std::exchange(m_flyingAwaiter, std::nullopt));
}

void CoinsPanel::SetShowedCoins(double value) {
    // Must come before m_lastCoinsCount is overwritten, since the old value decides whether this
    // is a gain. An effect still playing is left alone, so quick landings do not restart it.
    if (engine::ParticleSystem* effect = m_increaseFxParticleSystem.Get();
        effect != nullptr && !effect->IsPlaying() && value > m_lastCoinsCount) {
        effect->Play();
    }
    m_lastCoinsCount = value;
    if (engine::Text* text = m_coinsValue.Get()) {
        text->SetText(engine::FormatNumber(value, m_defaultFormat));
    }
    OnShowedCoinsChanged();
}

void CoinsPanel::RebuildLayout() {
    if (engine::RectTransform* content = m_contentRectTransform.Get()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    }
}

void CoinsPanel::TestValue() {
    if (!m_user || !SignalBus()) {
        return;
    }
    // The balance ends where it began: from 100 it drops to 80, shown at once, and the awaiter
    // fired in between makes only the return to 100 fly.
    m_user->SetCoinsCount(m_user->CoinsCount() - 20.0);
    SignalBus()->Fire(CoinsAwaiter(20.0, &GetTransform(), {}));
    m_user->SetCoinsCount(m_user->CoinsCount() + 20.0);
}

} // namespace ui

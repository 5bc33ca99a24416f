/*
 * Runs a screen's exit as a chain of callbacks. Starting it stores the action and the interval;
 * the interval's end asks for the interstitial, and the ad's outcome, or having no ad to show,
 * leads to the one method that runs the action.
 */
#include "rewards/result/CurtainExit.h"

#include "framework/ads/IAds.h"
#include "ui/manager/UIManager.h"
#include "ui/manager/UIPanels.h"
#include "ui/transition/TransactPanel.h"

namespace rewards {

void CurtainExit::Start(ui::UIManager* manager, std::function<void()> then,
                        std::shared_ptr<framework::IAds> ads, std::string interstitialPlacement) {
    // Comes before the new values are stored, because the old listeners have to be removed from
    // the old ads service.
    Kill();
    m_then = std::move(then);
    m_ads = std::move(ads);
    m_placement = std::move(interstitialPlacement);
    if (manager != nullptr) {
        manager->UpdatePanel(ui::UIPanels::TransactPanel, std::make_shared<ui::TransactData>(false));
    }
    m_interval = engine::Sequence::Create();
    m_interval.AppendInterval(CurtainSeconds).AppendCallback([this] { OnCurtainClosed(); });
}

void CurtainExit::Kill() {
    m_interval.Kill();
    StopListening();
    m_then = nullptr;
}

void CurtainExit::OnCurtainClosed() {
    if (m_ads == nullptr || m_placement.empty()) {
        OnInterstitialAdClosed();
        return;
    }
    framework::AdsEvents& events = m_ads->Events();
    // Both listeners are added before the show call, so an outcome reported during that call is
    // not missed.
    m_closed = events.EventInterstitialAdClosed.Add([this] { OnInterstitialAdClosed(); });
    m_failed = events.EventInterstitialAdShowFailed.Add([this] { OnInterstitialAdClosed(); });
    if (!m_ads->ShowInterstitial(m_placement)) {
        OnInterstitialAdClosed();
    }
}

void CurtainExit::OnInterstitialAdClosed() {
    StopListening();
    // The action is moved out and cleared before it runs, so a repeated outcome finds nothing to
    // run and the action may itself start a new exit.
    std::function<void()> then = std::move(m_then);
    m_then = nullptr;
    if (then) {
        then();
    }
}

void CurtainExit::StopListening() {
    if (m_ads != nullptr) {
        framework::AdsEvents& events = m_ads->Events();
        if (m_closed != 0) {
            events.EventInterstitialAdClosed.Remove(m_closed);
        }
        if (m_failed != 0) {
            events.EventInterstitialAdShowFailed.Remove(m_failed);
        }
    }
    m_closed = 0;
    m_failed = 0;
}

} // namespace rewards

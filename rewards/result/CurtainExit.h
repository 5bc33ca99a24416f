#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <memory>
#include <string>

namespace framework {
class IAds;
}
namespace ui {
class UIManager;
}

namespace rewards {

/// How a screen leaves: the transition curtain closes over it, 1 s later an interstitial may show, and
/// once that has closed or failed (or none was shown) the pending action runs, once. It belongs to the
/// screen that starts it: a kill, or the screen's end, drops the pending action with the interval.
class CurtainExit {
public:
    /// The curtain's close animation is given this long before the screen goes on.
    static constexpr float CurtainSeconds = 1.0f;

    CurtainExit() = default;
    CurtainExit(const CurtainExit&) = delete;
    CurtainExit& operator=(const CurtainExit&) = delete;
    ~CurtainExit() { Kill(); }

    /// Closes the curtain and runs then after the interval and, with ads and a placement, the
    /// interstitial of that placement. A second start replaces the pending action.
    void Start(ui::UIManager* manager, std::function<void()> then,
               std::shared_ptr<framework::IAds> ads = nullptr, std::string interstitialPlacement = {});
    void Kill();
    bool IsRunning() const { return static_cast<bool>(m_then); }

private:
    void OnCurtainClosed();
    void OnInterstitialAdClosed();
    void StopListening();

    engine::Sequence m_interval;
    std::function<void()> m_then;
    std::shared_ptr<framework::IAds> m_ads;
    std::string m_placement;
    engine::EventHandlerId m_closed = 0;
    engine::EventHandlerId m_failed = 0;
};

} // namespace rewards

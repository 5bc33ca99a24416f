#pragma once

#include <memory>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "ui/widgets/UiAnimatedWidget.h"

namespace engine {
class ObjectTemplate;
class SignalBus;
class Transform;
} // namespace engine

namespace ui {
class UIManager;
}

namespace game {

class CamerasManager;
class DummyViewElement;
class Player;

/// The HUD widget that puts a screen marker over every active pose handle of the player's body while
/// it is shown.
class DummyView : public ui::UiAnimatedWidget, public engine::IInjectable {
public:
    /// Resolves the player, the UI manager (its UI camera), the camera manager (the game camera) and the
    /// signal bus.
    void InjectDependencies(engine::DiContainer& container) override;

    /// Shows the widget and, once the marker template is loaded, a marker per active handle.
    void ShowWidget(std::shared_ptr<ui::UIPanelData> widgetData, bool immediate) override;
    void HideWidget(bool immediate) override;
    /// Replaces the markers by one per handle of the player's body that is active now, in list order.
    void InitElements();

    const std::vector<engine::Handle<DummyViewElement>>& Elements() const { return m_elements; }

    /// The marker template, loaded by address.
    engine::AssetReference m_viewReference;
    /// Where the markers go.
    engine::Handle<engine::Transform> m_viewParentTransform;

protected:
    /// The markers follow their handles, last to first; destroyed ones leave the list.
    void Update() override;
    void OnDestroy() override;

private:
    void OnViewLoad();
    void DestroyElements();

    std::shared_ptr<Player> m_player;
    std::shared_ptr<ui::UIManager> m_uiManager;
    std::shared_ptr<CamerasManager> m_camerasManager;
    std::shared_ptr<engine::SignalBus> m_signalBus;
    engine::AssetHandle<engine::ObjectTemplate> m_viewLoad;
    engine::EventHandlerId m_viewLoadHandler = 0;
    std::vector<engine::Handle<DummyViewElement>> m_elements;
};

} // namespace game

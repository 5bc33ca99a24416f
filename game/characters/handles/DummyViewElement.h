#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/signals/SignalBus.h"
#include "game/characters/handles/EPartType.h"
#include "game/loop/GameSignals.h"

namespace engine {
class Camera;
class Image;
} // namespace engine

namespace game {

class DummyController;

/// One screen marker of the HUD over a pose handle: it follows the handle on screen, shows the sprite
/// of the handle's part (its held form while the handle is held) and hides while the handle is off.
class DummyViewElement : public engine::Behaviour {
public:
    /// The sprites of one part.
    struct DummyViewElementItem {
        EPartType PartType = EPartType::limb;
        std::string Sprite;
        std::string SelectedSprite;
    };

    /// Follows the handle from now on: the game camera places it, the UI camera (none for an overlay
    /// canvas) turns that into the marker's position; hears the handle's selection and switching.
    void Init(DummyController* dummyController, engine::Camera* uiCamera, engine::Camera* mainCamera,
              std::shared_ptr<engine::SignalBus> signalBus);
    void DeInit();
    /// Moves the marker over its handle while the handle is on.
    void Tick();
    /// Shows the part's sprite, or the defaults when the part has none.
    void SetupSprite(bool isSelected);

    DummyController* GetDummyController() const { return m_dummyController.Get(); }

    engine::Handle<engine::Image> m_image;
    std::string m_defaultSprite;
    std::string m_defaultSelectedSprite;
    std::vector<DummyViewElementItem> m_dummyViewElementItem;

protected:
    void OnDestroy() override;

private:
    void OnDummyIsSelectedChanged(const DummySignalData& signalData);
    void OnActiveChanged(bool isActive);

    engine::Handle<DummyController> m_dummyController;
    std::shared_ptr<engine::SignalBus> m_signalBus;
    engine::Handle<engine::Camera> m_uiCamera;
    engine::Handle<engine::Camera> m_mainCamera;
    engine::SignalSubscription m_selectionSubscription = 0;
    engine::EventHandlerId m_activeHandler = 0;
};

} // namespace game

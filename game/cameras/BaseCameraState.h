#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/signals/SignalBus.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class SignalBus;
class TargetGroup;
class Transform;
class VirtualCamera;
} // namespace engine

namespace game {

class AbstractCustomLevelInfo;
class PersonBase;

/// One camera state of a level: the virtual camera its animator state shows, aimed from the level's data.
/// When its camera goes live it sets the shadow distance the renderer draws shadows over. The gameplay
/// signals a state hears are subscribed when it is made and dropped when it goes.
class BaseCameraState : public engine::Behaviour, public engine::IInjectable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    /// Keeps the level (called once the level placed its persons).
    virtual void Init(AbstractCustomLevelInfo& level);
    /// The state's camera went live.
    virtual void OnCameraLive();

    engine::VirtualCamera* VirtualCamera() const { return m_virtualCamera.Get(); }
    AbstractCustomLevelInfo* GetAbstractCustomLevelInfo() const { return m_abstractCustomLevelInfo.Get(); }

    engine::Handle<engine::VirtualCamera> m_virtualCamera;
    float m_shadowDistance = 35.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Where a state subscribes the signals it hears (the bus is there).
    virtual void SubscribeSignals() {}
    /// "PersonKilled", until the state goes.
    void ListenToKills(std::function<void(PersonBase&)> handler);
    /// "OnReview", until the state goes.
    void ListenToReview(std::function<void()> handler);

    /// Adds the transform to the group (or gives it the new weight and radius); nothing for a null one.
    static void Join(engine::TargetGroup* group, engine::Transform* member, float weight, float radius);
    static void Leave(engine::TargetGroup* group, engine::Transform* member);
    /// Follows and looks at the transform.
    void Aim(engine::Transform* target) const;
    engine::Transform* PlayerTransform() const;

    engine::Handle<AbstractCustomLevelInfo> m_abstractCustomLevelInfo;

private:
    engine::EventHandlerId m_liveListener = 0;
    std::shared_ptr<engine::SignalBus> m_signalBus;
    std::vector<engine::SignalSubscription> m_signalSubscriptions;
};

} // namespace game

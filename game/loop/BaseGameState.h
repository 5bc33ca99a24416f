#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Event.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>

namespace engine {
class AnimatorStateMachine;
class DiContainer;
} // namespace engine

namespace framework {
class User;
}

namespace game {

class GameCoreConfig;
class GameCoreDataModel;
class IGameState;
class IGameStateListener;
class ILevelExit;
class ILevelResult;
class IStateComplete;
class LevelLoader;

/// Base of the behaviours of the game's state graph. It turns the animator's entry, update and exit
/// hooks into virtual steps, subscribes the state's handlers to the hub's requests while the state is
/// entered, and reports entry and exit to the hub. Every state class is registered with its base chain,
/// so the hub can dispatch by type.
class BaseGameState : public engine::StateMachineBehaviour, public engine::IInjectable {
public:
    ~BaseGameState() override;

    void InjectDependencies(engine::DiContainer& container) override;

    void OnStateEnter(engine::AnimatorStateMachine& animator, const engine::AnimatorStateInfo& state,
                      int layer) final;
    void OnStateUpdate(engine::AnimatorStateMachine& animator, const engine::AnimatorStateInfo& state,
                       int layer) final;
    void OnStateExit(engine::AnimatorStateMachine& animator, const engine::AnimatorStateInfo& state,
                     int layer) final;

    bool IsOnState() const { return m_isOnState; }
    bool IsInit() const { return m_isInit; }
    /// The simple class name, as logs and scripts show it.
    std::string ClassName() const;

    /// Steps run by the hooks; empty here but OnInit, which keeps the animator.
    virtual void OnInit(engine::AnimatorStateMachine& animator) { Animator = &animator; }
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate() {}
    virtual void OnStateComplete() {}
    virtual void OnLevelRestart() {}
    virtual void OnLevelComplete() {}
    virtual void OnReturnToMenu() {}

protected:
    /// Trigger and integer of the running graph; logged and ignored before the first entry.
    void SetTrigger(const char* name);
    void SetInteger(const char* name, int value);
    int GetInteger(const char* name) const;

    std::shared_ptr<ILevelExit> m_levelExit;
    std::shared_ptr<IStateComplete> m_stateComplete;
    bool m_isOnState = false;
    bool m_isInit = false;
    std::shared_ptr<ILevelResult> LevelResult;
    std::shared_ptr<IGameState> GameState;
    std::shared_ptr<GameCoreConfig> GameConfig;
    std::shared_ptr<game::GameCoreDataModel> GameCoreDataModel;
    std::shared_ptr<game::LevelLoader> LevelLoader;
    std::shared_ptr<framework::User> User;
    std::shared_ptr<IGameStateListener> GameStateListener;
    engine::AnimatorStateMachine* Animator = nullptr;
    /// The container the state was injected from: panels it shows are injected from it too.
    std::weak_ptr<engine::DiContainer> m_container;

private:
    void Subscribe();
    void Unsubscribe();

    engine::EventHandlerId m_stateCompleteHandler = 0;
    engine::EventHandlerId m_levelCompleteHandler = 0;
    engine::EventHandlerId m_levelRestartHandler = 0;
    engine::EventHandlerId m_returnToMenuHandler = 0;
};

} // namespace game

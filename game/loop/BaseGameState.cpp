/*
 * Runs a state's life around the animator's hooks. Injection fetches the services, the first entry
 * stores the animator, and every entry subscribes the four request handlers before the derived
 * class's own step runs. Exit goes the opposite way, with the listener told first and the handlers
 * dropped last. The handler ids are the shared record of what is subscribed, and zero stands for
 * none.
 */
#include "game/loop/BaseGameState.h"

#include "engine/anim/AnimatorStateMachine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "framework/profile/User.h"
#include "game/levels/LevelLoader.h"
#include "game/loop/GameCoreConfig.h"
#include "game/loop/GameCoreDataModel.h"
#include "game/loop/StateManagerProxy.h"

namespace game {
namespace {

// Subscribing to all states looks up BaseGameState itself in the registry, so without this entry
// BaseGameStateEvent would refuse such a subscription.
const auto kType = engine::TypeRegistration<BaseGameState>("BaseGameState")
                       .FullName("Quarn.GameCore.Gameplay.States.BaseGameState")
                       .Base<engine::StateMachineBehaviour>()
                       .Interface<engine::IInjectable>();

} // namespace

// The handlers capture a bare this, so a state destroyed while still entered must take them out of
// the events. After a normal exit the ids are already zero and this does nothing.
BaseGameState::~BaseGameState() {
    Unsubscribe();
}

void BaseGameState::InjectDependencies(engine::DiContainer& container) {
    m_container = container.weak_from_this();
    m_levelExit = container.TryResolve<ILevelExit>();
    m_stateComplete = container.TryResolve<IStateComplete>();
    LevelResult = container.TryResolve<ILevelResult>();
    GameState = container.TryResolve<IGameState>();
    GameConfig = container.TryResolve<GameCoreConfig>();
    GameCoreDataModel = container.TryResolve<game::GameCoreDataModel>();
    LevelLoader = container.TryResolve<game::LevelLoader>();
    User = container.TryResolve<framework::User>();
    GameStateListener = container.TryResolve<IGameStateListener>();
    // A missing service is only logged and injection still completes, which is why the hooks and
    // Subscribe test their pointers. The services left out of this condition may be absent without
    // a message.
    if (m_levelExit == nullptr || GameStateListener == nullptr || GameConfig == nullptr || User == nullptr) {
        engine::Log::Error("ERROR: " + ClassName() +
                           ": InjectDependencies: the state hub, GameCoreConfig or User is not bound");
    }
}

std::string BaseGameState::ClassName() const {
    // typeid on the object gives the most derived class, so messages from this base name the
    // actual state. An unregistered class falls back to the compiler's own type name.
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeid(*this));
    return type != nullptr ? type->Name() : std::string(typeid(*this).name());
}

void BaseGameState::OnStateEnter(engine::AnimatorStateMachine& animator, const engine::AnimatorStateInfo&,
                                 int) {
    // OnInit runs once in the object's life, so the stored animator is the one of the first entry.
    if (!m_isInit) {
        m_isInit = true;
        OnInit(animator);
    }
    // Handlers go in before OnEnter, so a request raised during OnEnter already reaches this
    // state. The listener comes last and sees a state whose entry step is done.
    Subscribe();
    m_isOnState = true;
    OnEnter();
    if (GameStateListener != nullptr) {
        GameStateListener->OnStateEnter(*this);
    }
}

void BaseGameState::OnStateUpdate(engine::AnimatorStateMachine&, const engine::AnimatorStateInfo&, int) {
    OnUpdate();
}

void BaseGameState::OnStateExit(engine::AnimatorStateMachine&, const engine::AnimatorStateInfo&, int) {
    // The listener hears of the exit before OnExit has torn anything down, and IsOnState still
    // answers true during both calls.
    if (GameStateListener != nullptr) {
        GameStateListener->OnStateExit(*this);
    }
    OnExit();
    m_isOnState = false;
    Unsubscribe();
}

void BaseGameState::Subscribe() {
    if (m_stateComplete != nullptr) {
        // The lambda calls a virtual method, so the derived class's override runs. The returned id
        // is the only means of removing the handler later.
        m_stateCompleteHandler = m_stateComplete->OnStateCompleteEvent().Add([this] { OnStateComplete(); });
    }
    if (LevelResult != nullptr) {
        m_levelCompleteHandler = LevelResult->OnLevelCompleteEvent().Add([this] { OnLevelComplete(); });
        m_levelRestartHandler = LevelResult->OnLevelRestartEvent().Add([this] { OnLevelRestart(); });
    }
    if (m_levelExit != nullptr) {
        m_returnToMenuHandler = m_levelExit->OnReturnToMenuEvent().Add([this] { OnReturnToMenu(); });
    }
}

void BaseGameState::Unsubscribe() {
    if (m_levelExit != nullptr && m_returnToMenuHandler != 0) {
        m_levelExit->OnReturnToMenuEvent().Remove(m_returnToMenuHandler);
    }
    if (LevelResult != nullptr) {
        if (m_levelRestartHandler != 0) {
            LevelResult->OnLevelRestartEvent().Remove(m_levelRestartHandler);
        }
        if (m_levelCompleteHandler != 0) {
            LevelResult->OnLevelCompleteEvent().Remove(m_levelCompleteHandler);
        }
    }
    if (m_stateComplete != nullptr && m_stateCompleteHandler != 0) {
        m_stateComplete->OnStateCompleteEvent().Remove(m_stateCompleteHandler);
    }
    // Clearing the ids makes a second call harmless, as when the destructor follows an exit.
    m_returnToMenuHandler = m_levelRestartHandler = m_levelCompleteHandler = m_stateCompleteHandler = 0;
}

void BaseGameState::SetTrigger(const char* name) {
    // The animator is set by the base OnInit, so an override that does not call it leaves triggers
    // and integers without effect.
    if (Animator == nullptr) {
        engine::Log::Error("ERROR: " + ClassName() + ": SetTrigger: '" + name + "' before the state ran");
        return;
    }
    Animator->SetTrigger(name);
}

void BaseGameState::SetInteger(const char* name, int value) {
    if (Animator == nullptr) {
        engine::Log::Error("ERROR: " + ClassName() + ": SetInteger: '" + name + "' before the state ran");
        return;
    }
    Animator->SetInteger(name, value);
}

int BaseGameState::GetInteger(const char* name) const {
    // Unlike the setters this logs nothing, and the 0 given before the first entry looks the same
    // as a stored 0.
    return Animator != nullptr ? Animator->GetInteger(name) : 0;
}

} // namespace game

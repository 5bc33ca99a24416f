#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace game {

/// A short message popped over a floating name label: its animation shows the text and reports its end,
/// after which the label takes the message back into its pool.
class UIStatsMessage : public engine::Behaviour {
public:
    static constexpr const char* ShowTrigger = "show_trigger";

    engine::Event<UIStatsMessage&> EventAnimationShowFinished;

    /// Writes the text and plays the show animation.
    void Show(const std::string& message);
    /// Called by the show animation when it ends.
    void OnAnimationShowFinish();

    engine::Handle<engine::Text> m_statsMessageText;
    engine::Handle<engine::Text> m_statsMessageOutline;
    engine::Handle<engine::Animator> m_animator;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::EventHandlerId m_graphListener = 0;
};

} // namespace game

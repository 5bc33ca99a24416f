/*
 * Points at a world position with an animated finger, which sends "reset" on waking and then
 * follows Show and Hide through animator triggers.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <glm/vec3.hpp>

namespace ui {

/// The tutorial's tapping finger.
class TutorFingerTap : public engine::Behaviour {
public:
    void Show(const glm::vec3& worldPosition);
    void Hide();

    engine::Handle<engine::Animator> m_animator;

protected:
    void Awake() override { SetTrigger("reset"); }

private:
    void SetTrigger(const char* trigger);
};

} // namespace ui

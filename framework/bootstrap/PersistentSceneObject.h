#pragma once

#include "engine/core/Behaviour.h"

namespace framework {

/// Keeps its object across every later scene load.
class PersistentSceneObject : public engine::Behaviour {
protected:
    void Start() override;
};

} // namespace framework

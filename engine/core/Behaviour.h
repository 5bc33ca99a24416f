#pragma once

#include "engine/core/Component.h"

namespace engine {

/// A component that can be switched off: while disabled it gets no updates, its OnDisable has
/// run and its routines have stopped. Game scripts derive from it.
class Behaviour : public Component {
public:
    bool Enabled() const { return EnabledFlag(); }
    void SetEnabled(bool enabled) { SetEnabledFlag(enabled); }

protected:
    Behaviour() = default;
};

} // namespace engine

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace rewards {

/// A view with two sets of objects: the active set is on and the inactive set off while the view is
/// active, and the other way round.
class ViewElement : public engine::Behaviour {
public:
    /// Whether the first object of the active set is on.
    bool IsActive() const;
    void SetIsActive(bool active);

    std::vector<engine::Handle<engine::GameObject>> m_activeGameobjects;
    std::vector<engine::Handle<engine::GameObject>> m_inactiveGameobjects;
};

} // namespace rewards

/*
 * Finds live instances by their description's address, giving null when none was set; a copy of a
 * description is not found.
 */
#include "engine/scene/LocalReferences.h"

namespace engine {

GameObject* LocalReferences::LiveObject(const ObjectDescription& description) const {
    const auto it = m_objects.find(&description);
    return it != m_objects.end() ? it->second : nullptr;
}

Component* LocalReferences::LiveComponent(const ComponentDescription& description) const {
    const auto it = m_components.find(&description);
    return it != m_components.end() ? it->second : nullptr;
}

} // namespace engine

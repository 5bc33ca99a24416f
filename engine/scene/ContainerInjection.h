#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"

#include "engine/scene/ObjectBuilder.h"

namespace engine {

class DiContainer;

/// A component callback that injects every new component implementing IInjectable from the
/// container, before Awake; a container gone by then injects nothing. Give it to
/// InstantiateSettings::onComponentCreated to instantiate a template "through" a container.
ComponentCallback InjectFrom(std::weak_ptr<DiContainer> container);

/// Queues an IInjectable component for injection when the container finishes installing (at once when
/// it has); other components are left alone. A component destroyed by then is skipped.
void QueueForInject(DiContainer& container, Component& component);
/// The same for each component still there.
void QueueForInject(DiContainer& container, const std::vector<Handle<Component>>& components);

/// Injects (or queues, while the container installs) every IInjectable component of the object and of
/// its whole tree, inactive objects included.
void InjectGameObject(DiContainer& container, GameObject& object);

} // namespace engine

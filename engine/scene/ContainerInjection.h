#pragma once

#include <memory>

#include "engine/scene/ObjectBuilder.h"

namespace engine {

class DiContainer;

/// A component callback that injects every new component implementing IInjectable from the
/// container, before Awake; a container gone by then injects nothing. Give it to
/// InstantiateSettings::onComponentCreated to instantiate a template "through" a container.
ComponentCallback InjectFrom(std::weak_ptr<DiContainer> container);

} // namespace engine

#pragma once

namespace engine {

class DiContainer;

/// An object injected through a base pointer (configuration assets, scene components): the most
/// derived class overrides this to call container.InjectDeclared(*this) with its own type.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectDependencies(DiContainer& container) = 0;
};

} // namespace engine

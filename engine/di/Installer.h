#pragma once

namespace engine {

class DiContainer;

/// Binds services into a container; plain installers are created by code.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

/// Base of configuration assets that carry an install step.
class AssetInstaller : public Installer {};

/// Base of components (on scene objects or object templates) that carry an install step.
class ComponentInstaller : public Installer {};

} // namespace engine

#pragma once

#include "framework/modules/LoadSceneCommand.h"

#include <vector>

namespace engine {
class DiContainer;
class GameObject;
class TypeInfo;
} // namespace engine

namespace framework {

class BaseModule;

/// Loads a module's scene: the scene's container binds the module parts found under its roots.
class LoadModuleSceneCommand : public LoadSceneCommand {
public:
    class Factory : public engine::PlaceholderFactory<LoadModuleSceneCommand, SceneLoadingSettings> {};

    using LoadSceneCommand::LoadSceneCommand;

    /// The binding step shared by module scenes and module templates: the state behaviours of every
    /// animator under the roots, then the module parts in the order module, view, UI, then a Registrator
    /// that registers the module when the container starts.
    static void ExtraBindingsFromSceneObjects(engine::DiContainer& container,
                                              const std::vector<engine::GameObject*>& roots);
    /// 1 for modules, 2 for views, 3 for UIs, else the largest int (logged).
    static int GetClassOrder(const BaseModule& part);
    static bool ModulesSorter(const BaseModule* a, const BaseModule* b);

protected:
    ISceneLoader::ExtraBindings ExtraBindingsFunc() const override { return &ExtraBindingsFromSceneObjects; }
};

} // namespace framework

#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/ObjectTree.h"

namespace engine {

class AssetDatabase;

/// A scene file {"objects": [root objects]} read and checked once (see ObjectTree for the object
/// form); the scene manager builds a scene from it on each load.
class SceneDescription {
public:
    /// Nothing, with the reason (file, object, field) in error and logged, when the file is not sound.
    /// file names the scene in messages; the name is the file name without extension.
    static std::shared_ptr<const SceneDescription> Load(const std::string& path, const std::string& file,
                                                        std::string& error,
                                                        std::weak_ptr<AssetDatabase> database = {});
    static std::shared_ptr<const SceneDescription> Read(const nlohmann::json& json, const std::string& file,
                                                        std::string& error,
                                                        std::weak_ptr<AssetDatabase> database = {});

    const std::string& Name() const { return m_name; }
    const std::string& File() const { return m_tree.File(); }
    const ObjectTree& Tree() const { return m_tree; }

private:
    SceneDescription(std::string name, ObjectTree tree) : m_name(std::move(name)), m_tree(std::move(tree)) {}

    std::string m_name;
    ObjectTree m_tree;
};

} // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/ObjectTree.h"

namespace engine {

class AssetDatabase;
class GameObject;
class Transform;

/// Where and how a template instance is made.
struct InstantiateSettings {
    /// Null: the instance is a root of the active scene.
    Transform* parent = nullptr;
    /// With a parent: keep the template's pose as the world pose instead of using it as the local one.
    bool worldPositionStays = false;
    /// World position and rotation of the instance (the template's local scale is kept).
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
    /// Sees every new component after its fields are filled, before any Awake (injection).
    ComponentCallback onComponentCreated;
    /// Runs once the whole instance exists and is placed, before any Awake (an instance's own context
    /// installs here, after every component was seen).
    std::function<void(GameObject& root)> beforeAwake;
};

/// An object template (prefab) read once from a file {"root": {object}} (see ObjectTree for the
/// object form) and instantiated any number of times. Instances are named "<root name>(Clone)";
/// references inside the template point at the instance's own objects.
class ObjectTemplate {
public:
    /// Nothing, with the reason (file, object, field) in error and logged, when the file is not sound.
    static std::shared_ptr<const ObjectTemplate> Load(const std::string& path, std::string& error,
                                                      std::weak_ptr<AssetDatabase> database = {});
    /// From parsed JSON; file names the source in messages.
    static std::shared_ptr<const ObjectTemplate> Read(const nlohmann::json& json, const std::string& file,
                                                      std::string& error,
                                                      std::weak_ptr<AssetDatabase> database = {});

    const ObjectTree& Tree() const { return m_tree; }
    const ObjectDescription& Root() const { return m_tree.Roots().front(); }
    const std::string& Name() const { return Root().name; }

    /// The root of a new instance under the parent; null (logged) when it cannot be built.
    GameObject* Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;
    GameObject* Instantiate(const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr) const;
    GameObject* Instantiate(const InstantiateSettings& settings) const;

    /// The prototype of the root's first component of the type (fields as the template sets them,
    /// belonging to no object), or null.
    std::shared_ptr<void> FindRootPrototype(const TypeInfo& type) const;

private:
    explicit ObjectTemplate(ObjectTree tree) : m_tree(std::move(tree)) {}

    ObjectTree m_tree;
};

} // namespace engine

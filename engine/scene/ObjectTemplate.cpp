/*
 * Turns template JSON into a checked one-root tree and builds object instances from it. Load
 * parses the file and passes it to Read, which wraps the root in an array so that ObjectTree can
 * treat it like a scene's list. The Instantiate overloads all end in the one taking settings,
 * which creates the objects, parents and places them, runs beforeAwake and activates them, in that
 * order.
 */
#include "engine/scene/ObjectTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

const auto templateType =
    TypeRegistration<ObjectTemplate>("ObjectTemplate").FullName("Engine.ObjectTemplate");

} // namespace

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Load(const std::string& path, std::string& error,
                                                           std::weak_ptr<AssetDatabase> database) {
    const std::optional<nlohmann::json> json = ReadJsonFile(path, error);
    return json ? Read(*json, path, error, std::move(database)) : nullptr;
}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Read(const nlohmann::json& json,
                                                           const std::string& file, std::string& error,
                                                           std::weak_ptr<AssetDatabase> database) {
    // The file must hold "root" and nothing else: {"root": {}, "version": 1} has size 2 and is
    // refused just like an array or an object without "root".
    const auto root = json.is_object() && json.size() == 1 ? json.find("root") : json.end();
    if (root == json.end()) {
        error = file + ": a template is {\"root\": {object}}";
        Log::Error(error);
        return nullptr;
    }
    std::optional<ObjectTree> tree =
        ObjectTree::Read(nlohmann::json::array({*root}), file, std::move(database), error);
    // A failed tree has already filled error and logged its problems. The constructor is private,
    // which rules out std::make_shared here.
    return tree ? std::shared_ptr<const ObjectTemplate>(new ObjectTemplate(std::move(*tree))) : nullptr;
}

GameObject* ObjectTemplate::Instantiate(Transform* parent, bool worldPositionStays) const {
    // The values follow the member order of InstantiateSettings, so a member inserted there must
    // be inserted here and in the next overload too.
    return Instantiate(InstantiateSettings{parent, worldPositionStays, {}, {}, {}, {}});
}

GameObject* ObjectTemplate::Instantiate(const glm::vec3& position, const glm::quat& rotation,
                                        Transform* parent) const {
    return Instantiate(InstantiateSettings{parent, false, position, rotation, {}, {}});
}

GameObject* ObjectTemplate::Instantiate(const InstantiateSettings& settings) const {
    std::string error;
    const std::vector<GameObject*> roots =
        ObjectBuilder::Create(m_tree, "(Clone)", settings.onComponentCreated, error);
    if (roots.empty()) {
        Log::Error("ObjectTemplate::Instantiate of '" + Name() + "': " + error);
        return nullptr;
    }
    GameObject* root = roots.front();
    Transform& transform = root->GetTransform();
    // Giving either value turns worldPositionStays off, and the value left out is read after
    // parenting. With a parent at (10, 0, 0), unrotated and unscaled, a template root at (1, 0, 0)
    // and only a rotation given, the instance stays at world position (11, 0, 0).
    const bool placed = settings.position.has_value() || settings.rotation.has_value();
    if (settings.parent != nullptr) {
        transform.SetParent(settings.parent, settings.worldPositionStays && !placed);
    }
    if (placed) {
        transform.SetPositionAndRotation(settings.position.value_or(transform.Position()),
                                         settings.rotation.value_or(transform.Rotation()));
    }
    if (settings.beforeAwake) {
        Guarded("InstantiateSettings.beforeAwake", Name(), [&] { settings.beforeAwake(*root); });
    }
    ObjectBuilder::Activate(m_tree, roots);
    return root;
}

// Looks at the root's own components in file order, not at its children. Upcast makes the pointer
// fit the requested type when the component is of a derived one.
std::shared_ptr<void> ObjectTemplate::FindRootPrototype(const TypeInfo& type) const {
    for (const ComponentDescription& component : Root().components) {
        if (component.type->IsA(type)) {
            return component.type->Upcast(component.prototype, type);
        }
    }
    return nullptr;
}

} // namespace engine

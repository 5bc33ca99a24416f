/*
 * Tracks where in a file a value is being read, and turns ids and asset keys from that file into
 * checked results. Callers set the object, component and field names as they descend; Fail
 * combines them with its message, so the resolvers need only describe the problem. Ids are looked
 * up in the file's descriptions first and only then mapped to live objects, which lets the same
 * code check a file without building it.
 */
#include "engine/scene/FieldReadContext.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/LocalReferences.h"
#include "engine/scene/ObjectDescription.h"

namespace engine {
namespace {

bool Provides(const ComponentDescription& component, const TypeInfo& type) {
    return component.type != nullptr && component.type->IsA(type);
}

} // namespace

FieldReadContext::FieldReadContext(std::string file, const LocalReferences* references,
                                   std::weak_ptr<AssetDatabase> database)
    : m_file(std::move(file)), m_references(references), m_database(std::move(database)) {}

// Parts not set are left out: file a.json with fields m_items, 2 and m_count but no object gives
// "a.json, field 'm_items/2/m_count'".
std::string FieldReadContext::Place() const {
    std::string place = m_file;
    if (!m_objectPath.empty()) {
        place += ": object '" + m_objectPath + "'";
    }
    if (!m_component.empty()) {
        place += ", component '" + m_component + "'";
    }
    if (!m_fields.empty()) {
        std::string path;
        for (const std::string& field : m_fields) {
            path += (path.empty() ? "" : "/") + field;
        }
        place += ", field '" + path + "'";
    }
    return place;
}

bool FieldReadContext::Fail(std::string_view message) {
    const std::string error = Place() + ": " + std::string(message);
    Log::Error(error);
    // Later failures are logged but do not replace the stored one.
    if (m_error.empty()) {
        m_error = error;
    }
    return false;
}

bool FieldReadContext::ResolveObject(const std::string& id, GameObject*& object) {
    object = nullptr;
    const LocalReferences::Target* target = m_references != nullptr ? m_references->Find(id) : nullptr;
    if (target == nullptr) {
        return Fail("no object or component has the id '" + id + "' in this file");
    }
    // The id is known at this point, so the result is true even if no live object exists yet.
    object = m_references->LiveObject(*target->object);
    return true;
}

bool FieldReadContext::ResolveComponent(const std::string& id, const TypeInfo& type, Component*& component) {
    component = nullptr;
    const LocalReferences::Target* target = m_references != nullptr ? m_references->Find(id) : nullptr;
    if (target == nullptr) {
        return Fail("no object or component has the id '" + id + "' in this file");
    }
    // A component id means exactly that component: on a type mismatch the other components of its
    // object are not searched.
    if (target->component != nullptr) {
        if (!Provides(*target->component, type)) {
            return Fail("'" + id + "' is a " + target->component->type->Name() + ", not a " + type.Name());
        }
        component = m_references->LiveComponent(*target->component);
        return true;
    }
    // The Transform is taken from the object itself, not from the described components. The second
    // test covers a request for a base type of Transform, which the Transform also satisfies, so
    // it wins over any listed component.
    if (type.IsA<Transform>() || TypeRegistry::Instance().Find<Transform>()->IsA(type)) {
        GameObject* object = m_references->LiveObject(*target->object);
        component = object != nullptr ? &object->GetTransform() : nullptr;
        return true;
    }
    // Description order decides: with two matching components, the first one listed is used.
    for (const ComponentDescription& candidate : target->object->components) {
        if (Provides(candidate, type)) {
            component = m_references->LiveComponent(candidate);
            return true;
        }
    }
    return Fail("object '" + id + "' has no " + type.Name() + " component");
}

bool FieldReadContext::CheckAssetKey(const std::string& key) {
    if (!AssetReference(key).RuntimeKeyIsValid()) {
        return Fail("'" + key + "' is not an asset address or id");
    }
    // The database is held weakly; if it is absent or already gone, only the form of the key is
    // checked.
    const std::shared_ptr<AssetDatabase> database = m_database.lock();
    if (database != nullptr && database->Catalog().Find(key) == nullptr) {
        return Fail("no asset at '" + key + "' in " + database->Catalog().CatalogFile());
    }
    return true;
}

} // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetDatabase;
class Component;
class GameObject;
class LocalReferences;
class TypeInfo;

/// What reading one file's field values needs: where the value sits (file, object path, component,
/// field path) so a bad value is reported with its place, what local ids name, and the asset
/// database that asset references are checked against and bound to.
class FieldReadContext {
public:
    /// Without references, local ids resolve to nothing; without a database, asset keys are not checked.
    FieldReadContext(std::string file, const LocalReferences* references = nullptr,
                     std::weak_ptr<AssetDatabase> database = {});

    const std::string& File() const { return m_file; }
    void SetObjectPath(std::string path) { m_objectPath = std::move(path); }
    void SetComponent(std::string typeName) { m_component = std::move(typeName); }
    /// Field names nest: "m_items/2/m_count".
    void PushField(std::string_view name) { m_fields.emplace_back(name); }
    void PopField() { m_fields.pop_back(); }

    /// "file: object 'A/B', component 'Mover', field 'm_speed'" as far as known.
    std::string Place() const;
    /// Logs the message at the current place and remembers the first one; always false, so readers
    /// can `return context.Fail(...)`.
    bool Fail(std::string_view message);
    bool Failed() const { return !m_error.empty(); }
    /// The first failure with its place.
    const std::string& Error() const { return m_error; }

    /// The object a local id names (the component's object for a component id). False (reported) for
    /// an unknown id; object stays null while only checking.
    bool ResolveObject(const std::string& id, GameObject*& object);
    /// The component of the type a local id names: the component itself, or for an object id the
    /// object's first component of that type (its Transform for Transform). False (reported) when
    /// there is none; component stays null while only checking.
    bool ResolveComponent(const std::string& id, const TypeInfo& type, Component*& component);

    /// False (reported) for a malformed key or one the bound database's catalog does not know.
    bool CheckAssetKey(const std::string& key);
    const std::weak_ptr<AssetDatabase>& Database() const { return m_database; }

private:
    std::string m_file;
    const LocalReferences* m_references;
    std::weak_ptr<AssetDatabase> m_database;
    std::string m_objectPath;
    std::string m_component;
    std::vector<std::string> m_fields;
    std::string m_error;
};

/// Names a field in a context's place while it is read.
class FieldScope {
public:
    FieldScope(FieldReadContext& context, std::string_view name) : m_context(context) {
        context.PushField(name);
    }
    ~FieldScope() { m_context.PopField(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    FieldReadContext& m_context;
};

} // namespace engine

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class FieldReadContext;
class TypeInfo;

/// Reads one JSON value into the field of an owner (the owner points at the type that declared it).
using FieldReader = std::function<bool(void* owner, const nlohmann::json& value, FieldReadContext& context)>;

/// One serialisable field: its name in files and how to read it.
struct FieldInfo {
    std::string name;
    FieldReader read;
};

/// The serialisable fields a component or plain record type declares for itself, in declaration order.
class FieldTable {
public:
    /// The type's name in messages.
    const std::string& TypeName() const { return m_typeName; }
    void SetTypeName(std::string name) { m_typeName = std::move(name); }
    void Add(FieldInfo field) { m_fields.push_back(std::move(field)); }
    const FieldInfo* Find(std::string_view name) const;
    const std::vector<FieldInfo>& Fields() const { return m_fields; }

private:
    std::string m_typeName;
    std::vector<FieldInfo> m_fields;
};

/// The field tables of every registered type (filled by FieldRegistration from static initialisers,
/// read-only afterwards), and the readers that fill an instance from a JSON object of field values.
class FieldRegistry {
public:
    static FieldRegistry& Instance();

    FieldTable& Add(std::type_index type) { return m_tables[type]; }
    const FieldTable* Find(std::type_index type) const;

    /// Fills a plain record from a JSON object; every member must be a declared field.
    bool ReadRecord(std::type_index type, void* record, const nlohmann::json& value,
                    FieldReadContext& context) const;
    /// Fills an instance of a registered type (instance points at it as that type) with the fields it and
    /// its registered bases declare; every member must be one of them.
    bool ReadObject(const TypeInfo& type, void* instance, const nlohmann::json& value,
                    FieldReadContext& context) const;

private:
    FieldRegistry() = default;
    std::unordered_map<std::type_index, FieldTable> m_tables;
};

} // namespace engine

/*
 * Stores the field tables by type and uses them to fill instances from JSON objects. Both readers
 * walk the members of the JSON value, not the declared fields, so a field missing from the file
 * keeps its value and an unknown name is reported. ReadRecord consults a single table, while
 * ReadObject also searches those of the base types. A failure does not undo fields already read.
 */
#include "engine/scene/FieldRegistry.h"

#include "engine/core/TypeRegistry.h"
#include "engine/json/JsonText.h"
#include "engine/scene/FieldReadContext.h"

namespace engine {

const FieldInfo* FieldTable::Find(std::string_view name) const {
    // If a name was added twice, the first declaration is the one found.
    for (const FieldInfo& field : m_fields) {
        if (field.name == name) {
            return &field;
        }
    }
    return nullptr;
}

FieldRegistry& FieldRegistry::Instance() {
    // Built on first use, so static initialisers in any source file can register fields whatever
    // order they run in.
    static FieldRegistry registry;
    return registry;
}

const FieldTable* FieldRegistry::Find(std::type_index type) const {
    const auto it = m_tables.find(type);
    return it != m_tables.end() ? &it->second : nullptr;
}

bool FieldRegistry::ReadRecord(std::type_index type, void* record, const nlohmann::json& value,
                               FieldReadContext& context) const {
    const FieldTable* table = Find(type);
    if (table == nullptr) {
        return context.Fail(std::string("the type ") + type.name() + " declares no fields");
    }
    if (!value.is_object()) {
        return context.Fail("must be an object of fields, not " + JsonExcerpt(value));
    }
    bool read = true;
    for (const auto& [name, fieldValue] : value.items()) {
        FieldScope scope(context, name);
        const FieldInfo* field = table->Find(name);
        if (field == nullptr) {
            read = context.Fail("unknown field of " + table->TypeName());
        } else {
            // The reader stands left of the && so that it still runs after an earlier failure.
            // With fields a (bad), b (good), b is filled and the result stays false.
            read = field->read(record, fieldValue, context) && read;
        }
    }
    return read;
}

bool FieldRegistry::ReadObject(const TypeInfo& type, void* instance, const nlohmann::json& value,
                               FieldReadContext& context) const {
    if (!value.is_object()) {
        return context.Fail("the fields must be an object, not " + JsonExcerpt(value));
    }
    // The type itself comes first, so its own field hides one of the same name in a base.
    std::vector<const TypeInfo*> chain{&type};
    for (const TypeInfo* base : type.BaseChain()) {
        chain.push_back(base);
    }
    bool read = true;
    for (const auto& [name, fieldValue] : value.items()) {
        // The scope ends with each pass, so the name is removed from the reported path before the
        // next member.
        FieldScope scope(context, name);
        const FieldInfo* field = nullptr;
        void* owner = nullptr;
        for (const TypeInfo* declaring : chain) {
            const FieldTable* table = Find(declaring->Index());
            field = table != nullptr ? table->Find(name) : nullptr;
            if (field != nullptr) {
                // The reader casts the void pointer straight to the declaring type, so it must
                // already point at that base part, which can lie at a different address than the
                // instance.
                owner = type.Upcast(instance, *declaring);
                break;
            }
        }
        if (field == nullptr) {
            read = context.Fail("unknown field of " + type.Name());
        } else {
            read = field->read(owner, fieldValue, context) && read;
        }
    }
    return read;
}

} // namespace engine

/*
 * Stores shader properties by id, each with its name and one value of several types. Set writes
 * them; the value getters go through Find and give the fallback, or null for a texture, when the
 * property is unset or its type does not fit. The name overloads compute the id and call the id
 * overloads. The revision rises on each shader or property write, so a reader can detect changes
 * by comparing numbers.
 */
#include "engine/render/Material.h"

#include "engine/log/Log.h"

namespace engine {

void Material::SetShaderName(std::string shaderName) {
    m_shaderName = std::move(shaderName);
    ++m_revision;
}

void Material::Set(std::string_view propertyName, Value value) {
    const ShaderPropertyId id = PropertyToId(propertyName);
    // The value is copied into the new entry, not moved, because it is still needed below when the
    // id already exists and nothing is inserted.
    auto [it, inserted] = m_properties.try_emplace(id, Property{std::string(propertyName), value});
    if (!inserted) {
        // Two names can map to one id and then share one value: the last write wins, and reading
        // by either name returns it.
        if (it->second.name != propertyName) {
            Log::Error("Material::Set: property '" + std::string(propertyName) + "' of '" + name +
                       "' shares its id with '" + it->second.name + "'; the new name replaces it");
            it->second.name = std::string(propertyName);
        }
        it->second.value = std::move(value);
    }
    // Counts writes, not differences: setting an equal value raises it too.
    ++m_revision;
}

const Material::Value* Material::Find(ShaderPropertyId id) const {
    const auto it = m_properties.find(id);
    return it == m_properties.end() ? nullptr : &it->second.value;
}

Color Material::GetColor(std::string_view propertyName, const Color& fallback) const {
    return GetColor(PropertyToId(propertyName), fallback);
}

Color Material::GetColor(ShaderPropertyId id, const Color& fallback) const {
    const Value* value = Find(id);
    if (value == nullptr) {
        return fallback;
    }
    if (const auto* color = std::get_if<Color>(value)) {
        return *color;
    }
    // Colours and vectors stand in for each other, here and in GetVector.
    if (const auto* vector = std::get_if<glm::vec4>(value)) {
        return Color(*vector);
    }
    return fallback;
}

float Material::GetFloat(std::string_view propertyName, float fallback) const {
    return GetFloat(PropertyToId(propertyName), fallback);
}

float Material::GetFloat(ShaderPropertyId id, float fallback) const {
    const Value* value = Find(id);
    if (value == nullptr) {
        return fallback;
    }
    if (const auto* number = std::get_if<float>(value)) {
        return *number;
    }
    if (const auto* integer = std::get_if<int>(value)) {
        return static_cast<float>(*integer);
    }
    return fallback;
}

int Material::GetInt(std::string_view propertyName, int fallback) const {
    return GetInt(PropertyToId(propertyName), fallback);
}

int Material::GetInt(ShaderPropertyId id, int fallback) const {
    const Value* value = Find(id);
    if (value == nullptr) {
        return fallback;
    }
    if (const auto* integer = std::get_if<int>(value)) {
        return *integer;
    }
    if (const auto* number = std::get_if<float>(value)) {
        // Drops the fraction towards zero: 2.7 gives 2 and -2.7 gives -2.
        return static_cast<int>(*number);
    }
    return fallback;
}

glm::vec4 Material::GetVector(std::string_view propertyName, const glm::vec4& fallback) const {
    return GetVector(PropertyToId(propertyName), fallback);
}

glm::vec4 Material::GetVector(ShaderPropertyId id, const glm::vec4& fallback) const {
    const Value* value = Find(id);
    if (value == nullptr) {
        return fallback;
    }
    if (const auto* vector = std::get_if<glm::vec4>(value)) {
        return *vector;
    }
    if (const auto* color = std::get_if<Color>(value)) {
        return color->ToVec4();
    }
    return fallback;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view propertyName) const {
    return GetTexture(PropertyToId(propertyName));
}

std::shared_ptr<Texture> Material::GetTexture(ShaderPropertyId id) const {
    const Value* value = Find(id);
    // An unset property, a value of another type and a stored null texture all give null.
    if (const auto* texture = value == nullptr ? nullptr : std::get_if<std::shared_ptr<Texture>>(value)) {
        return *texture;
    }
    return nullptr;
}

std::string Material::PropertyName(ShaderPropertyId id) const {
    const auto it = m_properties.find(id);
    // After an id clash this is the name written last.
    return it == m_properties.end() ? std::string() : it->second.name;
}

} // namespace engine

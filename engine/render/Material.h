#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include <glm/vec4.hpp>

#include "engine/math/Color.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/Texture.h"

namespace engine {

/// A shader by name plus named properties. Every property set is kept, also those the shader does not
/// read (a backend ignores them), so game code may store and read any value. Copying a material gives
/// an independent instance, as a renderer's own material.
class Material {
public:
    using Value = std::variant<Color, float, int, glm::vec4, std::shared_ptr<Texture>>;

    Material() = default;
    explicit Material(std::string shaderName) : m_shaderName(std::move(shaderName)) {}

    std::string name;
    /// Draw order inside a pass: lower first; transparent materials use 3000 and above.
    int renderQueue = 2000;

    const std::string& ShaderName() const { return m_shaderName; }
    void SetShaderName(std::string shaderName);

    void SetColor(std::string_view name, const Color& value) { Set(name, value); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetInt(std::string_view name, int value) { Set(name, value); }
    void SetVector(std::string_view name, const glm::vec4& value) { Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }

    /// Readers give the fallback when the property is missing or holds another kind (an int reads as a
    /// float and back).
    Color GetColor(std::string_view name, const Color& fallback = Color::Black) const;
    Color GetColor(ShaderPropertyId id, const Color& fallback = Color::Black) const;
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    float GetFloat(ShaderPropertyId id, float fallback = 0.0f) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    int GetInt(ShaderPropertyId id, int fallback = 0) const;
    glm::vec4 GetVector(std::string_view name, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    glm::vec4 GetVector(ShaderPropertyId id, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(ShaderPropertyId id) const;

    bool HasProperty(std::string_view name) const { return Find(PropertyToId(name)) != nullptr; }
    std::size_t PropertyCount() const { return m_properties.size(); }
    /// The name a property was set under, empty when unknown.
    std::string PropertyName(ShaderPropertyId id) const;

    /// Changes on every write; backends cache uniform values per revision.
    std::uint64_t Revision() const { return m_revision; }

private:
    struct Property {
        std::string name;
        Value value;
    };

    void Set(std::string_view name, Value value);
    const Value* Find(ShaderPropertyId id) const;

    std::string m_shaderName;
    std::unordered_map<ShaderPropertyId, Property> m_properties;
    std::uint64_t m_revision = 1;
};

} // namespace engine

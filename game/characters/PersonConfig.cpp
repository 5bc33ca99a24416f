/*
 * Reads a person's movement settings from JSON into the config. The ease goes through a local
 * curve parser, while the plain numbers go through the asset context, which also receives the
 * report of a malformed curve.
 */
#include "game/characters/PersonConfig.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetReadContext.h"
#include "engine/core/TypeRegistry.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<PersonConfig>("PersonConfig").Base<engine::ConfigAsset>();

/// A curve as [[time, value(, inTangent, outTangent)], ...]; false for anything else.
bool ReadCurve(const nlohmann::json& json, engine::AnimationCurve& curve) {
    if (!json.is_array() || json.empty()) {
        return false;
    }
    std::vector<engine::Keyframe> keys;
    for (const nlohmann::json& key : json) {
        // Tangents left out become 0: [1, 1, 2] gives time 1, value 1, in tangent 2, out tangent
        // 0. One bad key rejects the whole curve, and the caller's curve stays untouched because
        // keys are gathered locally first.
        if (!key.is_array() || key.size() < 2 || key.size() > 4 ||
            !std::all_of(key.begin(), key.end(), [](const nlohmann::json& v) { return v.is_number(); })) {
            return false;
        }
        keys.push_back({key[0].get<float>(), key[1].get<float>(), key.size() > 2 ? key[2].get<float>() : 0.0f,
                        key.size() > 3 ? key[3].get<float>() : 0.0f});
    }
    curve = engine::AnimationCurve(std::move(keys));
    return true;
}

} // namespace

void PersonConfig::Read(const nlohmann::json& fields, engine::AssetReadContext& context) {
    // An absent m_ease is no error and keeps the current curve, linear by default; only a present
    // but malformed one is reported.
    if (const auto it = fields.find("m_ease"); it != fields.end() && !ReadCurve(*it, m_ease)) {
        context.FieldError("m_ease", "expected [[time, value(, in, out)], ...]");
    }
    context.ReadField(fields, "m_angleRotationDuration", m_angleRotationDuration);
    context.ReadField(fields, "m_jumpForce", m_jumpForce);
    context.ReadField(fields, "m_jumpDuration", m_jumpDuration);
    context.ReadField(fields, "m_forwardRawSpeed", m_forwardRawSpeed);
    context.ReadField(fields, "m_upOffset", m_upOffset);
    context.ReadField(fields, "m_angle", m_angle);
}

} // namespace game

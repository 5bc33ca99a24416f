#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "tests/support/engine/Recorder.h"

namespace scenetest {

/// Lifecycle lines of every Probe; components made by type name cannot be handed a journal.
testsupport::Journal& Journal();

/// Writes "<label>.Awake" etc., and on Awake whether its peer's fields were already filled.
class Probe : public engine::Behaviour {
public:
    std::string m_label;
    engine::Handle<Probe> m_peer;

protected:
    void Awake() override;
    void OnEnable() override { Journal().Add(m_label + ".OnEnable"); }
    void OnDisable() override { Journal().Add(m_label + ".OnDisable"); }
    void OnDestroy() override { Journal().Add(m_label + ".OnDestroy"); }
};

/// A transform of its own kind with a field, as a UI rect is.
class Frame : public engine::Transform {
public:
    float m_margin = 0.0f;
    engine::Handle<Frame> m_sibling;
};

enum class Mood { Calm = 0, Angry = 3 };

/// A nested plain record.
struct Stats {
    int m_count = 0;
    float m_weight = 0.0f;
    std::vector<int> m_rolls;
    std::vector<bool> m_switches;
};

/// One field of every kind files can set.
class Kitchen : public engine::Behaviour {
public:
    bool m_flag = false;
    int m_count = 0;
    float m_speed = 0.0f;
    std::string m_title;
    Mood m_mood = Mood::Calm;
    glm::vec2 m_v2{0.0f};
    glm::vec3 m_v3{0.0f};
    glm::vec4 m_v4{0.0f};
    glm::quat m_turn{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Color m_tint;
    std::vector<std::string> m_names;
    std::vector<glm::vec3> m_points;
    Stats m_stats;
    std::vector<Stats> m_statsList;
    engine::Handle<engine::GameObject> m_object;
    engine::Handle<engine::Transform> m_transform;
    engine::Handle<Probe> m_probe;
    engine::AssetReference m_asset;
    engine::AnimationCurve m_curve;
    engine::Gradient m_gradient;
};

/// A Kitchen with a field of its own: bases' fields are set through it too.
class BigKitchen : public Kitchen {
public:
    int m_ovens = 0;
};

} // namespace scenetest

/*
 * Provides a test panel that counts the calls it receives, so a test can check what the UI
 * framework did to it. Initialize, UpdatePanel, ShowPanel, HidePanel and DeInitialize run the
 * UiPanel version first and then count, so the real behaviour stays in place. Call counts live in
 * each panel, while creations and de-initialisations are static and outlive the panels. A template
 * names the type and sets its two fields, Awake turns them into animators, and ResetProbes clears
 * the shared state.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rx/Subject.h"
#include "engine/scene/FieldRegistration.h"
#include "tests/support/ui/PanelFixture.h"
#include "ui/panels/UiPanel.h"

#include <string>
#include <vector>

namespace ui::testing {

/// Data the probe panels take.
struct ProbeData : UIPanelData {
    explicit ProbeData(std::string text = {}) : text(std::move(text)) {}
    std::string text;
};

/// Data of another type, for the wrong-type cases.
struct OtherData : UIPanelData {};

/// A panel that records what the manager and commands do to it and subscribes to a subject per stage.
class ProbePanel : public UiPanel<ProbeData> {
public:
    inline static int s_created = 0;
    inline static int s_deInitialized = 0;
    /// Initialize subscribes to the first, ShowPanel to the second.
    inline static engine::Subject<int>* s_inactiveSource = nullptr;
    // Both sources are raw pointers to subjects owned elsewhere, and null means no subscription at
    // that stage.
    inline static engine::Subject<int>* s_showSource = nullptr;

    int initializeCalls = 0;
    int updateCalls = 0;
    int showCalls = 0;
    int hideCalls = 0;
    int ticks = 0;

    void Initialize(std::shared_ptr<UIPanelData> data) override {
        UiPanel::Initialize(std::move(data));
        ++initializeCalls;
        if (s_inactiveSource != nullptr) {
            Subscribe(*s_inactiveSource, [](const int&) {});
        }
    }
    void UpdatePanel(std::shared_ptr<UIPanelData> data) override {
        UiPanel::UpdatePanel(std::move(data));
        ++updateCalls;
    }
    void DeInitialize() override {
        UiPanel::DeInitialize();
        ++s_deInitialized;
    }
    void ShowPanel(bool instant) override {
        UiPanel::ShowPanel(instant);
        ++showCalls;
        if (s_showSource != nullptr) {
            Subscribe(*s_showSource, [](const int&) {});
        }
    }
    void HidePanel(bool instant) override {
        UiPanel::HidePanel(instant);
        ++hideCalls;
    }
    void Tick() override { ++ticks; }

    /// Clip length of the animators Awake builds, one per delay.
    float m_clipSeconds = 0.1f;
    std::vector<float> m_showDelays;

protected:
    // Reads m_clipSeconds and m_showDelays once, so later changes to them add or alter no
    // animator.
    void Awake() override {
        ++s_created;
        std::string error;
        const auto graph = std::make_shared<engine::AnimatorController>(
            *engine::AnimatorController::FromJson(PanelGraph(m_clipSeconds), error));
        // Delays {0, 0.2} give two child objects that share one graph but start their show 0 and
        // 0.2 late; an empty list leaves the panel without probe animators.
        for (float delay : m_showDelays) {
            engine::GameObject* child = engine::GameObject::Create("Animated", &GetTransform());
            auto* animator = child->AddComponent<engine::Animator>();
            animator->SetController(graph);
            UIPanelAnimator entry;
            entry.m_animator = animator;
            entry.m_showConfig.m_delay = delay;
            m_animators.push_back(entry);
        }
    }
};

// The registered name is the string a template passes as the component type, for example through
// PanelFixture::PanelRoot.
inline const auto kProbeType =
    engine::TypeRegistration<ProbePanel>("ProbePanel").Base<UIPanel>().Interface<engine::IInjectable>();
inline const auto kProbeFields = engine::FieldRegistration<ProbePanel>("ProbePanel")
                                     .Field("m_clipSeconds", &ProbePanel::m_clipSeconds)
                                     .Field("m_showDelays", &ProbePanel::m_showDelays);

/// Resets the probe counters for a test.
inline void ResetProbes() {
    ProbePanel::s_created = 0;
    ProbePanel::s_deInitialized = 0;
    // Dropping the pointers keeps the next test's panels from subscribing to a subject that has
    // already been destroyed.
    ProbePanel::s_inactiveSource = nullptr;
    ProbePanel::s_showSource = nullptr;
}

} // namespace ui::testing

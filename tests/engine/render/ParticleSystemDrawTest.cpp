/*
 * Drives particle systems through the engine's render system and checks what reaches a camera. The
 * fixture supplies an engine and one camera; a test adds burst systems, steps the engine so that
 * the bursts are emitted, and then either renders into the recording null renderer or builds a
 * frame to look at its batches.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class ParticleSystemDrawTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the engine already exists when the camera
    // object is created.
    ParticleSystemDrawTest() {
        Log::SetConsoleEnabled(false);
        GameObject* camera = GameObject::Create("Main");
        camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        m_camera = camera->AddComponent<Camera>();
    }

    ParticleSystem& AddBurst(const std::string& name, int count, int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        auto* system = object->AddComponent<ParticleSystem>();
        // No looping and no steady rate leave the burst as the one source, so the live count
        // equals `count`.
        system->Main().loop = false;
        system->Emission().rateOverTime = 0.0f;
        system->Emission().bursts.push_back({0.0f, count, count});
        return *system;
    }

    std::size_t DrawnParticles() {
        m_engine.System<RenderSystem>().Render(m_renderer);
        const NullRenderer::CameraRecord* record = m_renderer.FindCamera(m_camera->Id());
        return record != nullptr ? record->particles : 0;
    }

    Engine m_engine;
    Camera* m_camera = nullptr;
    NullRenderer m_renderer;
};

TEST_F(ParticleSystemDrawTest, LiveParticlesOfEnabledSystemsAreDrawnAsQuads) {
    AddBurst("Confetti", 12);
    ParticleSystem& hidden = AddBurst("Sparks", 5);
    m_engine.Step();
    EXPECT_EQ(DrawnParticles(), 17u);
    // No further step follows: the active state is read when the frame is drawn, so 17 falls to 12
    // at once.
    hidden.GetGameObject().SetActive(false);
    EXPECT_EQ(DrawnParticles(), 12u);
}

TEST_F(ParticleSystemDrawTest, OneBatchPerLayerAndCulledLayersAreNotDrawn) {
    AddBurst("Near", 3, 0);
    AddBurst("Far", 4, 9);
    AddBurst("Also near", 2, 0);
    m_engine.Step();
    RenderFrame frame;
    m_engine.System<RenderSystem>().BuildFrame(frame);
    ASSERT_EQ(frame.particles.size(), 2u);
    EXPECT_EQ(frame.particles[0].particles.size() + frame.particles[1].particles.size(), 9u);
    // Clearing bit 9 hides the layer holding 4 particles; the two systems on layer 0 leave 3 + 2 =
    // 5.
    m_camera->SetCullingMask(~(1u << 9));
    EXPECT_EQ(DrawnParticles(), 5u);
}

TEST_F(ParticleSystemDrawTest, LocalSpaceQuadsMoveWithTheEmitter) {
    ParticleSystem& system = AddBurst("Aura", 1);
    // Zero speed and a point shape keep the particle at the emitter's origin, so its drawn x is
    // the emitter's x alone.
    system.Main().startSpeed = MinMaxFloat::Constant(0.0f);
    system.Shape().type = ParticleShapeType::Point;
    m_engine.Step();
    system.GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
    RenderFrame frame;
    m_engine.System<RenderSystem>().BuildFrame(frame);
    ASSERT_EQ(frame.particles.size(), 1u);
    EXPECT_FLOAT_EQ(frame.particles[0].particles[0].position.x, 4.0f);
}

} // namespace

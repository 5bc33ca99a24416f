/*
 * Times the drawing of a fight at several depths, from text layout alone up to a whole fight
 * played in a window. FightScene assembles one RenderFrame by hand, and the OpenGL and null
 * renderer cases draw it repeatedly, so their difference is the cost of the backend. The frame
 * points at meshes, materials and texts owned by the scene, which therefore has to outlive each
 * Render call. The component case takes the other route and lets RenderSystem fill a frame from
 * game objects. Setup stays outside the timed loops, except in the played fight, which keeps its
 * own clock.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include "bench/common/FightDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/text/TextLayout.h"

using namespace engine;

namespace {

constexpr int kPersons = 6;
constexpr int kCubesPerPerson = 600;

/// Six voxel persons standing in a row on a ground slab, with a HUD: what a fight level shows. With
/// shadows the light casts theirs onto the ground.
struct FightScene {
    // One material per person keeps each body a batch of its own. The batches store addresses of
    // these elements, so the vector gets its full size in the constructor and must not grow or be
    // reassigned afterwards.
    std::vector<Material> materials;
    Mesh cube = Mesh::Cube();
    Material ground{"Lit/VertexColor"};
    FontLibrary fonts;
    TextLayout level;
    TextLayout coins;
    RenderFrame frame;

    explicit FightScene(bool shadows = false) : materials(kPersons, Material("Voxel/Instanced")) {
        frame.light.shadows = shadows;
        ground.SetColor("_BaseColor", Color(0.55f, 0.75f, 0.45f, 1.0f));
        // The ground only receives, as a level's floor does.
        MeshDraw floor{&cube, &ground,
                       glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, 0.4f, 0.0f}), {30, 0.2f, 30})};
        floor.castShadows = false;
        frame.meshes.push_back(floor);
        fonts.AddDefaultFaces();
        auto coin = std::make_shared<Texture2D>(32, 32, Color32(255, 200, 0, 255));
        // The sheet is set before the coins text is built, because that text refers to sprite
        // index 0, the single coin.
        fonts.SetSpriteSheet(SpriteAtlas::Build({{"coin", coin}}));
        TextSettings settings;
        settings.fontSize = 36.0f;
        level = TextLayout::Build(fonts, "关卡 12", settings);
        coins = TextLayout::Build(fonts, "250 <sprite index=0>", settings);

        CameraView camera;
        camera.id = 1;
        camera.position = {0.0f, 3.0f, -14.0f};
        camera.rotation = Euler(10.0f, 0.0f, 0.0f);
        frame.cameras.push_back(camera);
        for (int p = 0; p < kPersons; ++p) {
            InstancedCubeBatch body{&materials[static_cast<std::size_t>(p)], 0, {}};
            // A body of 6 x 10 x 10 cubes of 0.1 units.
            for (int i = 0; i < kCubesPerPerson; ++i) {
                // Unrolls i with x running fastest, then y, then z: i = 137 gives 137 % 6 = 5, 22
                // % 10 = 2 and 137 / 60 = 2, so cell (5, 2, 2).
                const glm::vec3 cell(i % 6, (i / 6) % 10, i / 60);
                // Cells are 0.12 apart while cubes are scaled to 0.1. Persons stand 2 units apart,
                // from x = -5 for the first to x = 5 for the sixth.
                const glm::vec3 position =
                    glm::vec3(-5.0f + 2.0f * static_cast<float>(p), 0.5f, 0.0f) + cell * 0.12f;
                const glm::mat4 world =
                    glm::scale(glm::translate(glm::mat4(1.0f), position), glm::vec3(0.1f));
                body.instances.push_back(
                    {world, Color(0.3f + 0.1f * static_cast<float>(p), 0.6f, 0.4f, 1.0f), 0.0f});
            }
            frame.cubeBatches.push_back(std::move(body));
        }
        UiPass hud;
        hud.items.push_back(UiQuad{Rect(0.0f, 880.0f, 540.0f, 80.0f), Color(0.0f, 0.0f, 0.0f, 0.4f)});
        hud.items.push_back(UiQuad{Rect(20.0f, 20.0f, 160.0f, 60.0f), Color(1.0f, 0.6f, 0.1f, 1.0f)});
        UiQuad bar{Rect(200.0f, 30.0f, 320.0f, 30.0f), Color::Green};
        bar.fill = UiFillMethod::Horizontal;
        bar.fillAmount = 0.6f;
        hud.items.push_back(bar);
        // The text items hold pointers to the scene's layouts, which are built once, so the render
        // loops hand over finished layouts instead of building them.
        hud.items.push_back(UiText{&level, {20.0f, 940.0f}});
        hud.items.push_back(UiText{&coins, {360.0f, 940.0f}});
        frame.ui.push_back(std::move(hud));
    }

    /// Moves every cube a little, as the skinned bodies do each frame.
    void Animate(float time) {
        for (auto& batch : frame.cubeBatches) {
            for (auto& cube : batch.instances) {
                // Column 3 of the matrix is the translation. The sine is added to the previous
                // height, not to a rest height; with time advancing 0.016 a frame the sum stays
                // bounded, rising to about 0.125 and coming back.
                cube.world[3].y += 0.001f * std::sin(time);
            }
        }
    }
};

/// Frames of the fight scene in a 540 x 960 window; the argument is the shadow map's size (0: no shadows).
void GlFrameSixPersonsWithHud(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    WindowSettings settings;
    settings.width = 540;
    settings.height = 960;
    // With vsync on, SwapBuffers would wait for the display and the result would show its refresh
    // rate instead of the cost of a frame.
    settings.vsync = false;
    std::string reason;
    auto window = Window::Create(settings, &reason);
    if (!window) {
        state.SkipWithError(("no window: " + reason).c_str());
        return;
    }
    // OpenGL calls need a current context, so the window comes first. Being declared earlier, it
    // is also destroyed after the renderer.
    auto renderer = GlRenderer::Create();
    if (!renderer) {
        state.SkipWithError("the renderer does not start");
        return;
    }
    FightScene scene(state.range(0) != 0);
    if (state.range(0) != 0) {
        renderer->SetShadowMapSize(static_cast<int>(state.range(0)));
    }
    float time = 0.0f;
    for (auto _ : state) {
        scene.Animate(time += 0.016f);
        window->PollEvents();
        renderer->Render(scene.frame, window->DrawableSize());
        window->SwapBuffers();
    }
    // kIsRate divides the count by the elapsed time, which UseRealTime makes wall time: 300 frames
    // in 3 seconds report 100.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = static_cast<double>(renderer->DrawCalls());
}
BENCHMARK(GlFrameSixPersonsWithHud)
    ->ArgName("shadowMap")
    ->Arg(0)
    ->Arg(512)
    ->Arg(1024)
    ->Arg(2048)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

/// The game's own fight in a 540 x 960 window: a sub-level with two enemies from the push to the result
/// (the run, the slow-motion strike, the bursts), with the zone's environment, shadows and the HUD, drawn
/// by the OpenGL renderer (llvmpipe under Xvfb). The debug console the driver skips levels with is drawn too.
void GlGameFightSubLevel(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        benchfight::FightDriver driver(false);
        std::string error;
        // The order matters: the window is checked only after a successful start, and the fight is
        // sought only with a window. The window check writes no error text, hence the fallback
        // message below.
        if (!driver.Start(error) || !driver.Runner().HasWindow() || !driver.ReachFightWith(2, error)) {
            state.SkipWithError(error.empty() ? "no window" : error.c_str());
            return;
        }
        const Handle<game::FightLevelInfo> fight(driver.Level());
        if (!driver.Tap("WeaponButton0") || !driver.Tap("Start Button")) {
            state.SkipWithError("the fight does not start");
            return;
        }
        using GameState = game::AbstractCustomLevelInfo::GameState;
        // The clock starts after both taps, so starting the game and reaching the level are not
        // counted.
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        // The handle is tested before each use, so the loop also ends if the level goes away. The
        // limit of 3600 frames stops a fight that reaches no result.
        while (fight && fight->IsGameState().Value() == GameState::nothing && frames < 60 * 60) {
            driver.Runner().RunFrames(1);
            ++frames;
        }
        // The winners' dance and the result camera.
        driver.Runner().RunFrames(120);
        frames += 120;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // UseManualTime reports just the time set here, so this call is needed in each iteration
        // that completes.
        state.SetIterationTime(wall);
        state.counters["frames"] = frames;
        state.counters["fps"] = frames / wall;
    }
}
BENCHMARK(GlGameFightSubLevel)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void NullFrameSixPersonsWithHud(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    FightScene scene;
    NullRenderer renderer;
    for (auto _ : state) {
        // The scene is not animated here, so each iteration submits an identical frame, without
        // shadows.
        renderer.Render(scene.frame, {540, 960});
        benchmark::DoNotOptimize(renderer.LastFrame());
    }
}
BENCHMARK(NullFrameSixPersonsWithHud)->Unit(benchmark::kMicrosecond);

void BuildFrameFromVoxelComponents(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Engine engine;
    GameObject::Create("Camera")->AddComponent<Camera>();
    auto cube = std::make_shared<Mesh>(Mesh::Cube());
    std::vector<std::shared_ptr<Material>> bodies;
    for (int p = 0; p < kPersons; ++p) {
        bodies.push_back(std::make_shared<Material>("Voxel/Instanced"));
        for (int i = 0; i < kCubesPerPerson; ++i) {
            GameObject* voxel = GameObject::Create("Voxel");
            // Each person is a flat wall here, 10 voxels high and 60 deep: i = 599 lands on cell
            // (p, 9, 59) before the 0.12 spacing.
            voxel->GetTransform().SetPosition(glm::vec3(p, i % 10, i / 10) * 0.12f);
            voxel->AddComponent<MeshFilter>()->SetSharedMesh(cube);
            voxel->AddComponent<MeshRenderer>()->SetSharedMaterial(bodies.back());
        }
    }
    RenderFrame frame;
    for (auto _ : state) {
        engine.System<RenderSystem>().BuildFrame(frame);
        benchmark::DoNotOptimize(frame.cubeBatches.data());
    }
    // Shows into how many batches the last build gathered the 3600 voxels, which share one mesh
    // and six materials.
    state.counters["batches"] = static_cast<double>(frame.cubeBatches.size());
}
BENCHMARK(BuildFrameFromVoxelComponents)->Unit(benchmark::kMicrosecond);

void LayoutHudTexts(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    // Fonts and settings are prepared once, so an iteration covers parsing the tags, wrapping at
    // 300 units and placing the mixed Latin and Chinese glyphs.
    FontLibrary fonts;
    fonts.AddDefaultFaces();
    TextSettings settings;
    settings.wordWrap = true;
    settings.boxSize = {300.0f, 0.0f};
    for (auto _ : state) {
        TextLayout layout =
            TextLayout::Build(fonts, "<b>GET</b> 250 <color=#FFD000>金币不足</color> 双倍伤害", settings);
        benchmark::DoNotOptimize(layout.Glyphs().data());
    }
}
BENCHMARK(LayoutHudTexts)->Unit(benchmark::kMicrosecond);

} // namespace

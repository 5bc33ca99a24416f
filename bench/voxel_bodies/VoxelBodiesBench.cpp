#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ContentLoaders.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VoxelFigure.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/TemplateInjection.h"
#include "engine/signals/SignalBus.h"
#include "engine/time/ManualClock.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/utils/Layers.h"
#include "game/characters/body/VoxelMeshController.h"
#include "game/characters/handles/DummyController.h"
#include "game/loop/GameSignals.h"

namespace {

constexpr int kPersons = 6;
constexpr float kFrame = 1.0f / 60.0f;

/// The game's humanoid with every box one voxel wider and deeper: a bulkier fighter of 639 voxels, so
/// each person carries at least the 600 the game budgets for.
std::shared_ptr<engine::VoxelFigure> BulkyFigure() {
    std::ifstream file(std::string(BLOCKBOUT_CONTENT_DIR) + "/persons/figures/Humanoid.json");
    const nlohmann::json json = nlohmann::json::parse(file);
    std::string error;
    std::optional<engine::VoxelFigure> figure = engine::VoxelFigure::FromJson(json, nullptr, error);
    if (!figure) {
        throw std::runtime_error(error);
    }
    for (engine::VoxelFigureBone& bone : figure->bones) {
        for (engine::VoxelFigureBox& box : bone.boxes) {
            box.size += glm::ivec3(1, 0, 1);
        }
    }
    if (!figure->Build(error)) {
        throw std::runtime_error(error);
    }
    return std::make_shared<engine::VoxelFigure>(std::move(*figure));
}

/// Six knights of the game's content running side by side, their meshes swapped for the bulky figure.
class RunningPersons {
public:
    RunningPersons() : m_engine(std::make_unique<engine::ManualClock>(kFrame)) {
        engine::Log::SetConsoleEnabled(false);
        framework::Layers::DefineProjectLayers();
        m_bus->DeclareSignal<game::DummySignalData>().OptionalSubscriber();
        m_bus->DeclareSignal<game::PushSignal>().WithId(game::GameSignals::OnPush).OptionalSubscriber();
        app::RegisterContentLoaders(*m_assets);
        m_engine.AddSystem(*m_assets);
        m_container->Bind<engine::SignalBus>().FromInstance(m_bus);
        m_container->Bind<framework::GameDataModel>().FromInstance(m_data);
        m_container->Bind<engine::AssetDatabase>().FromInstance(m_assets);
        m_container->FinishInstall();

        const auto load = m_assets->LoadAssetAsync<engine::ObjectTemplate>("Persons/Bodies/Knight");
        m_assets->Poll();
        const auto figure = BulkyFigure();
        for (int p = 0; p < kPersons; ++p) {
            engine::GameObject* body = engine::InstantiateTemplate(*m_container, *load.Result());
            body->GetTransform().SetPosition({1.2f * static_cast<float>(p), 0.0f, 0.0f});
            body->GetTransform().SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));
            auto* voxels = body->GetComponentInChildren<game::VoxelMeshController>();
            voxels->GetComponent<engine::SkinnedMeshRenderer>()->SetMesh(figure);
            m_voxels.push_back(voxels);
            m_animators.push_back(body->GetComponent<engine::Animator>());
        }
        m_engine.Run(5); // the voxel template loads and the voxels are built
        for (engine::Animator* animator : m_animators) {
            animator->SetTrigger("run");
        }
        m_engine.Run(30); // into the run cycle
    }

    ~RunningPersons() {
        m_container->Dispose();
        m_engine.RemoveSystem(*m_assets);
        engine::Layers::ResetToBuiltIn();
    }

    /// One frame of the whole game loop: animators, IK passes and the voxels following them.
    void Frame() { m_engine.Step(); }

    /// Only the voxels' share of a frame: bake every body and place its voxels.
    void FollowMeshes() {
        for (game::VoxelMeshController* voxels : m_voxels) {
            voxels->FollowMesh();
        }
    }

    std::size_t Voxels() const {
        std::size_t count = 0;
        for (const game::VoxelMeshController* voxels : m_voxels) {
            count += voxels->VoxelList().size();
        }
        return count;
    }

private:
    engine::Engine m_engine;
    std::shared_ptr<engine::AssetDatabase> m_assets =
        std::make_shared<engine::AssetDatabase>(BLOCKBOUT_CONTENT_DIR);
    std::shared_ptr<engine::DiContainer> m_container = engine::DiContainer::Create("bench");
    std::shared_ptr<engine::SignalBus> m_bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<framework::GameDataModel> m_data = std::make_shared<framework::GameDataModel>();
    std::vector<game::VoxelMeshController*> m_voxels;
    std::vector<engine::Animator*> m_animators;
};

/// Bake and reposition of six running persons, the skeletons advanced between iterations (untimed).
void BM_VoxelBodiesFollow(benchmark::State& state) {
    RunningPersons persons;
    for (auto _ : state) {
        state.PauseTiming();
        persons.Frame();
        state.ResumeTiming();
        persons.FollowMeshes();
    }
    state.counters["voxels"] = static_cast<double>(persons.Voxels());
}
BENCHMARK(BM_VoxelBodiesFollow)->Unit(benchmark::kMicrosecond);

/// A whole headless frame of the same six persons, for the share the voxels take of it.
void BM_VoxelBodiesFrame(benchmark::State& state) {
    RunningPersons persons;
    for (auto _ : state) {
        persons.Frame();
    }
    state.counters["voxels"] = static_cast<double>(persons.Voxels());
}
BENCHMARK(BM_VoxelBodiesFrame)->Unit(benchmark::kMicrosecond);

} // namespace

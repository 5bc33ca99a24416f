// The toolkit's two heavy builds against the way one would write them without it: merging many meshes
// into one, and sweeping a profile along a long path. Each pair also reports naive / toolkit as a ratio.
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/ObjectTemplate.h"
#include "techart/bezier/BezierData.h"
#include "techart/mesh/InitialSectorGenerator.h"
#include "techart/mesh/MeshBatcher.h"
#include "techart/mesh/PathMeshBuilder.h"

namespace {

constexpr int kMeshes = 100;
constexpr int kVerticesPerMesh = 1000;
constexpr int kSegments = 100;
constexpr float kStep = 0.05f;

/// A 1000-vertex mesh: a strip of triangles with normals and texture coordinates.
std::shared_ptr<engine::Mesh> StripMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec4> uvs;
    for (int i = 0; i < kVerticesPerMesh; ++i) {
        // Vertices come in pairs, the even one at y = 0 and the odd one at y = 1, with each pair
        // 0.01 further along x: vertex 7 lies at (0.03, 1, 0).
        vertices.emplace_back(static_cast<float>(i / 2) * 0.01f, static_cast<float>(i % 2), 0.0f);
        uvs.emplace_back(static_cast<float>(i % 2), 0.0f, 0.0f, 0.0f);
    }
    std::vector<std::uint32_t> triangles;
    // Each triangle shares two vertices with the one before, so 1000 vertices give 998 triangles,
    // or 2994 indices. The bound is written as i + 2 so that the last triangle ends on vertex 999.
    for (std::uint32_t i = 0; i + 2 < kVerticesPerMesh; ++i) {
        triangles.insert(triangles.end(), {i, i + 1, i + 2});
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::vector<glm::vec3>(kVerticesPerMesh, glm::vec3(0.0f, 0.0f, -1.0f)));
    mesh->SetUvs(0, std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

/// A hundred placed, turned and scaled copies of the strip under a root, and an output object.
struct BatchingScene {
    // Must stay the first member: members are initialised in declaration order, and the
    // initialiser of output already creates a game object.
    engine::Engine engine;
    engine::GameObject* output = engine::GameObject::Create("Output");
    std::vector<engine::MeshFilter*> filters;

    BatchingScene() {
        engine::Log::SetConsoleEnabled(false);
        // A moved and turned output keeps its inverse transform from being the identity, so both
        // ways of merging have to bring vertices into its space.
        output->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        output->GetTransform().SetRotation(engine::Euler(0.0f, 30.0f, 0.0f));
        // All filters share this one mesh, yet each is merged separately, so the result holds
        // 100,000 vertices and 299,400 indices.
        const auto mesh = StripMesh();
        engine::GameObject* root = engine::GameObject::Create("Root");
        root->GetTransform().SetRotation(engine::Euler(10.0f, 0.0f, 0.0f));
        for (int i = 0; i < kMeshes; ++i) {
            engine::GameObject* object = engine::GameObject::Create("Part", &root->GetTransform());
            object->GetTransform().SetLocalPosition(
                {static_cast<float>(i % 10), 0.0f, static_cast<float>(i / 10)});
            // Every part gets its own transform, so no matrix can serve for two of them: part 37
            // sits at (7, 0, 3), turned by 259 degrees and scaled by 1.37.
            object->GetTransform().SetLocalRotation(engine::Euler(0.0f, static_cast<float>(i) * 7.0f, 0.0f));
            object->GetTransform().SetLocalScale(glm::vec3(1.0f + 0.01f * static_cast<float>(i)));
            auto* filter = object->AddComponent<engine::MeshFilter>();
            filter->SetSharedMesh(mesh);
            filters.push_back(filter);
        }
    }

    std::shared_ptr<engine::Mesh> Batch() const {
        techart::BatchSettings settings;
        settings.UV0 = true;
        techart::SimpleMesh merged("batched");
        // The parts gather in the SimpleMesh, and the engine mesh is made once after the last of
        // them. BatchNaively rewrites its engine mesh a hundred times instead.
        for (const engine::MeshFilter* filter : filters) {
            techart::MeshBatcher::Batch(settings, merged, *filter, 0, output->GetTransform());
        }
        return merged.ToMesh();
    }

    /// One mesh at a time: every vertex carried through both transforms' calls, and the engine mesh written
    /// again with everything merged so far after each source.
    std::shared_ptr<engine::Mesh> BatchNaively() const {
        auto merged = std::make_shared<engine::Mesh>();
        std::vector<glm::vec3> vertices;
        std::vector<glm::vec3> normals;
        std::vector<glm::vec4> uvs;
        std::vector<std::uint32_t> triangles;
        for (const engine::MeshFilter* filter : filters) {
            const engine::Mesh& mesh = *filter->SharedMesh();
            // Taken before this source's vertices are appended, so it is the index its first
            // vertex will get. For the third mesh it is 2000, and index 5 becomes 2005.
            const auto offset = static_cast<std::uint32_t>(vertices.size());
            for (const std::uint32_t index : mesh.Triangles(0)) {
                triangles.push_back(index + offset);
            }
            for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
                // Goes from the part's space to world space and from there into the output's
                // space. Positions, normals and texture coordinates are appended together, so the
                // three arrays keep the same length and order.
                vertices.push_back(output->GetTransform().InverseTransformPoint(
                    filter->GetTransform().TransformPoint(mesh.Vertices()[i])));
                normals.push_back(output->GetTransform().InverseTransformDirection(
                    filter->GetTransform().TransformDirection(mesh.Normals()[i])));
                uvs.push_back(mesh.Uvs(0)[i]);
            }
            // The arrays are passed without std::move because the next source appends to them.
            // Over the hundred rounds this hands over 1000 * (1 + 2 + ... + 100) = 5,050,000
            // vertices, which is the cost the toolkit's way avoids.
            merged->SetVertices(vertices);
            merged->SetNormals(normals);
            merged->SetUvs(0, uvs);
            merged->SetTriangles(triangles);
        }
        return merged;
    }
};

/// A winding path of a hundred segments, as a scene file sets it, and a rounded profile.
struct PathScene {
    engine::Engine engine;
    techart::BezierData* path = nullptr;
    techart::SimpleMesh sector;

    PathScene() {
        engine::Log::SetConsoleEnabled(false);
        nlohmann::json points = nlohmann::json::array();
        nlohmann::json rotations = nlohmann::json::array();
        nlohmann::json scales = nlohmann::json::array();
        // A hundred segments need 101 anchors. The first has no handle before it and the last none
        // after it, which makes 3 * 101 - 2 = 301 points, while rotations and scales get one entry
        // per anchor.
        for (int anchor = 0; anchor <= kSegments; ++anchor) {
            const float x = std::sin(static_cast<float>(anchor) * 0.5f) * 3.0f;
            const auto z = static_cast<float>(anchor);
            if (anchor > 0) {
                // The order is handle, anchor, handle, so anchors sit at indices 0, 3, 6 and so
                // on, the layout SweepNaively relies on. Handles share their anchor's x, so the
                // path runs straight along z through each anchor while x swings between -3 and 3.
                points.push_back({x, 0.0f, z - 0.3f});
            }
            points.push_back({x, 0.0f, z});
            if (anchor < kSegments) {
                points.push_back({x, 0.0f, z + 0.3f});
            }
            rotations.push_back({0.0f, 0.0f, 0.0f});
            scales.push_back({1.0f, 1.0f, 1.0f});
        }
        // nlohmann::json turns a braced list of key and value pairs into an object and other lists
        // into arrays. The extra pair of braces after "components" therefore makes an array
        // holding one component.
        const nlohmann::json file = {
            {"root",
             {{"name", "Road"},
              {"components",
               {{{"type", "BezierData"},
                 {"fields", {{"points", points}, {"rotations", rotations}, {"scales", scales}}}}}}}}};
        std::string error;
        const auto road = engine::ObjectTemplate::Read(file, "road.json", error);
        path = road->Instantiate()->GetComponent<techart::BezierData>();
        techart::ProfileData profile;
        profile.Smooth.assign(4, true);
        // The ring is generated once and used by both sweeps, so its making is not part of either
        // time.
        sector = techart::InitialSectorGenerator::GenerateSmooth(profile);
    }

    /// The toolkit's sweep: frames sampled by the path's own walk, rings added by the builder.
    std::shared_ptr<engine::Mesh> Sweep() {
        techart::PathMeshBuilder builder;
        builder.Init(sector);
        const techart::BezierTransform& curve = path->BezierTransform();
        // Places the starting ring at the beginning of the first segment, with a scale of 1. Init
        // has to come before it, and the sectors follow in path order.
        builder.StartPath(curve.GetWorldPosition(0, 0.0f), glm::vec2(1.0f), curve.GetWorldRotation(0, 0.0f));
        float along = 0.0f;
        path->MoveThrough(
            kStep, [&](int, const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
                // Grows by a fixed amount per callback, whatever the distance between two rings:
                // the 40th ring gets about 2.0.
                along += kStep;
                builder.AddSector(position, {scale.x, scale.y}, rotation, along);
            });
        builder.ClosePath(true);
        return builder.Mesh().ToMesh();
    }

    /// One ring at a time: each ring its own mesh, placed vertex by vertex through a full matrix, and the
    /// whole tube written again into the engine mesh after every ring.
    std::shared_ptr<engine::Mesh> SweepNaively() const {
        auto tube = std::make_shared<engine::Mesh>();
        std::vector<glm::vec3> vertices;
        std::vector<glm::vec3> normals;
        std::vector<std::uint32_t> triangles;
        const techart::BezierTransform& curve = path->BezierTransform();
        const auto n = static_cast<std::uint32_t>(sector.VCount());
        // Each segment uses four points and shares its last with the next one, hence steps of 3.
        // With 301 points the last start is 297.
        for (int from = 0; from + 3 < static_cast<int>(path->Points().size()); from += 3) {
            // Starts one step in, since t = 0 of a segment is the same place as t = 1 of the one
            // before and would double the ring.
            for (float t = kStep; t <= 1.0f; t += kStep) {
                // Read from the right: the ring is scaled, then turned, then moved to the path.
                // Another order would scale or turn the path position too.
                const glm::mat4 frame = glm::translate(glm::mat4(1.0f), curve.GetWorldPosition(from, t)) *
                                        glm::mat4_cast(curve.GetWorldRotation(from, t)) *
                                        glm::scale(glm::mat4(1.0f), curve.GetWorldScale(from, t));
                const auto first = static_cast<std::uint32_t>(vertices.size());
                for (std::uint32_t j = 0; j < n; ++j) {
                    // The fourth component of 1 lets the translation act on positions; the 0 used
                    // for normals leaves it out. Normals are normalised again because the scale
                    // may change their length.
                    vertices.emplace_back(frame * glm::vec4(sector.Vertices()[j], 1.0f));
                    normals.push_back(
                        glm::normalize(glm::vec3(frame * glm::vec4(sector.Normals()[j], 0.0f))));
                    // The first ring has none behind it to connect to, and first - n would wrap
                    // around below zero.
                    if (first >= n) {
                        // Wraps the last vertex back to the first to close the tube. With n = 4,
                        // first = 8 and j = 3, c is 0 and the two triangles are (7, 11, 4) and (4,
                        // 11, 8).
                        const std::uint32_t c = (j + 1) % n;
                        triangles.insert(triangles.end(), {first - n + j, first + j, first - n + c,
                                                           first - n + c, first + j, first + c});
                    }
                }
                tube->SetVertices(vertices);
                tube->SetNormals(normals);
                tube->SetTriangles(triangles);
            }
        }
        return tube;
    }
};

// Runs both callables once per iteration, back to back, and times each itself. The time the
// benchmark library reports covers the pair; the separate shares appear only in the counters.
template <typename Fast, typename Naive>
void CompareAndReport(benchmark::State& state, Fast&& fast, Naive&& naive) {
    using Clock = std::chrono::steady_clock;
    double fastSeconds = 0.0;
    double naiveSeconds = 0.0;
    for (auto _ : state) {
        auto start = Clock::now();
        // The returned mesh is a temporary that dies at the end of this statement, so releasing it
        // counts towards the side that built it.
        benchmark::DoNotOptimize(fast());
        auto middle = Clock::now();
        benchmark::DoNotOptimize(naive());
        auto end = Clock::now();
        fastSeconds += std::chrono::duration<double>(middle - start).count();
        naiveSeconds += std::chrono::duration<double>(end - middle).count();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["toolkit_ms"] = fastSeconds / iterations * 1000.0;
    state.counters["naive_ms"] = naiveSeconds / iterations * 1000.0;
    // The ratio of the totals equals the ratio of the means: 2 s against 0.5 s gives 4, so values
    // above 1 favour the toolkit. The test avoids dividing by zero.
    state.counters["naive_over_toolkit"] = fastSeconds > 0.0 ? naiveSeconds / fastSeconds : 0.0;
}

void BM_Batch100MeshesOf1000Vertices(benchmark::State& state) {
    // Built before the loop, so creating the engine and the hundred objects stays out of the
    // timing.
    BatchingScene scene;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.Batch());
    }
}
BENCHMARK(BM_Batch100MeshesOf1000Vertices)->Unit(benchmark::kMillisecond);

void BM_BatchingAgainstOneMeshAtATime(benchmark::State& state) {
    BatchingScene scene;
    CompareAndReport(
        state, [&] { return scene.Batch(); }, [&] { return scene.BatchNaively(); });
}
BENCHMARK(BM_BatchingAgainstOneMeshAtATime)->Unit(benchmark::kMillisecond);

void BM_Sweep100SegmentPath(benchmark::State& state) {
    PathScene scene;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.Sweep());
    }
}
BENCHMARK(BM_Sweep100SegmentPath)->Unit(benchmark::kMillisecond);

void BM_SweepAgainstOneRingAtATime(benchmark::State& state) {
    PathScene scene;
    // The lambdas capture the scene by reference, which holds because CompareAndReport calls them
    // before it returns.
    CompareAndReport(
        state, [&] { return scene.Sweep(); }, [&] { return scene.SweepNaively(); });
}
BENCHMARK(BM_SweepAgainstOneRingAtATime)->Unit(benchmark::kMillisecond);

} // namespace

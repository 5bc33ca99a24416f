/*
 * Measures creating an object tree from a template and destroying it again. Body describes the
 * tree as JSON, using the type and field names registered at namespace scope, and has it read into
 * a template once before the loop. Each iteration then instantiates that template, destroys the
 * instance and steps the engine.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/ObjectTemplate.h"

namespace {

/// A part with a few fields of common kinds and a reference to its parent's part.
class Part : public engine::Behaviour {
public:
    float m_weight = 0.0f;
    glm::vec3 m_offset{0.0f};
    std::vector<int> m_slots;
    engine::Handle<Part> m_parent;
};

// Both registrations are namespace-scope constants made for their side effect. Their strings must
// match the ones in Body, so a renamed field has to change in both places.
const auto partType = engine::TypeRegistration<Part>("BenchPart").Base<engine::Behaviour>();
const auto partFields = engine::FieldRegistration<Part>()
                            .Field("m_weight", &Part::m_weight)
                            .Field("m_offset", &Part::m_offset)
                            .Field("m_slots", &Part::m_slots)
                            .Field("m_parent", &Part::m_parent);

/// A root and `count` children, each with a Part that refers to the root's.
std::shared_ptr<const engine::ObjectTemplate> Body(int count) {
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        // The "$ref" names the id "core" that the root's component gets below, so m_parent in
        // every child points to the same Part.
        children.push_back({{"name", "Voxel" + std::to_string(i)},
                            {"transform", {{"position", {i, 0, 0}}}},
                            {"components",
                             {{{"type", "BenchPart"},
                               {"fields",
                                {{"m_weight", 1.5},
                                 {"m_offset", {0, 1, 0}},
                                 {"m_slots", {1, 2, 3}},
                                 {"m_parent", {{"$ref", "core"}}}}}}}}});
    }
    const nlohmann::json root{{"root",
                               {{"name", "Body"},
                                {"components", {{{"type", "BenchPart"}, {"id", "core"}}}},
                                {"children", children}}}};
    std::string error;
    return engine::ObjectTemplate::Read(root, "body.json", error);
}

void InstantiateTemplate(benchmark::State& state) {
    engine::Engine engine;
    const auto body = Body(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::GameObject* instance = body->Instantiate();
        benchmark::DoNotOptimize(instance);
        engine::Object::Destroy(instance);
        // Inside the timed loop, so the frame that follows each create and destroy is part of the
        // result.
        engine.Step();
    }
    // The extra one is the root: Arg(10) counts 11 objects per iteration.
    state.SetItemsProcessed(state.iterations() * (state.range(0) + 1));
}
BENCHMARK(InstantiateTemplate)->Arg(10)->Arg(200);

} // namespace

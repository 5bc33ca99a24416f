/*
 * Builds a convex shell from randomly placed copies of a template and gives it to a mesh filter.
 * Awake starts loading the template when a key is set, and SetCube can supply one directly.
 * Generate and the loading routine share a flag, through which a request made too early is carried
 * out when loading ends. The copies live only within one Generate call.
 */
#include "techart/tools/ConvexerTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/random/Random.h"
#include "techart/geometry/Convexer.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<ConvexerTest>("ConvexerTest").Base<ExtendedBehaviour>();

const engine::FieldRegistration<ConvexerTest> ConvexerTest::s_fields =
    engine::FieldRegistration<ConvexerTest>()
        .Field("filter", &ConvexerTest::filter)
        .Field("count", &ConvexerTest::count)
        .Field("cube", &ConvexerTest::cube);

ConvexerTest::ConvexerTest() {
    AddMenuCommand("Generate", [this] { Generate(); });
}

void ConvexerTest::SetTarget(engine::MeshFilter* target, int copies) {
    filter = target;
    count = copies;
}

void ConvexerTest::Awake() {
    if (cube.RuntimeKeyIsValid()) {
        StartRoutine(LoadCube());
    }
}

engine::Routine ConvexerTest::LoadCube() {
    auto load = cube.LoadAssetAsync<engine::ObjectTemplate>();
    co_await load;
    // The load result replaces whatever SetCube had put here before.
    loaded = load.Result();
    if (!loaded) {
        engine::Log::Error("ConvexerTest: '" + Name() + "' cannot load its cube " + cube.ToString());
    } else if (generateWhenLoaded) {
        Generate();
    }
}

void ConvexerTest::Generate() {
    // The request is a flag, not a count, so several early calls lead to a single run after
    // loading.
    if (!loaded && cube.IsValid() && !cube.IsDone()) {
        // Asked before the template has arrived: done as soon as it has.
        generateWhenLoaded = true;
        return;
    }
    // Cleared before the work, so a request that is being met now is not met again by the loading
    // routine.
    generateWhenLoaded = false;
    if (!loaded || !filter) {
        engine::Log::Error("ConvexerTest: Generate: '" + Name() +
                           "' needs its cube template and a mesh filter");
        return;
    }
    std::vector<engine::GameObject*> copies;
    std::vector<const engine::MeshFilter*> filters;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = loaded->Instantiate();
        // A copy that cannot be made is left out, so the shell may come from fewer than count
        // copies.
        if (copy == nullptr) {
            continue;
        }
        engine::Transform& placed = copy->GetTransform();
        placed.SetPosition({engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                            engine::Random::Range(-1.0f, 1.0f)});
        placed.SetRotation(engine::Euler(engine::Random::Range(0.0f, 360.0f),
                                         engine::Random::Range(0.0f, 360.0f),
                                         engine::Random::Range(0.0f, 360.0f)));
        // One random value serves all three axes, so the copy is enlarged without being stretched.
        placed.SetLocalScale(glm::vec3(1.0f + engine::Random::Value()));
        copies.push_back(copy);
        // A template may hold several mesh filters, and each adds its vertices to the shell.
        for (const engine::MeshFilter* part : copy->GetComponentsInChildren<engine::MeshFilter>()) {
            filters.push_back(part);
        }
    }
    // The shell must be built before the copies go, because filters holds bare pointers to their
    // components.
    filter->SetSharedMesh(Convexer::Execute(filters));
    for (engine::GameObject* copy : copies) {
        engine::Object::DestroyImmediate(copy);
    }
}

} // namespace techart

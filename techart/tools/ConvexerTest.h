#pragma once

#include <memory>

#include "engine/assets/AssetReference.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshFilter.h"
#include "engine/routines/Routine.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/ObjectTemplate.h"
#include "techart/tools/ExtendedBehaviour.h"

namespace techart {

/// Test rig for convex shells. "Generate" scatters count copies of the cube template at random places,
/// turns and sizes inside a unit box, puts the shell of all their vertices into filter, and removes the
/// copies at once. Asked before the template has loaded, it generates once it has.
class ConvexerTest : public ExtendedBehaviour {
public:
    ConvexerTest();

    void Generate();
    void SetCube(std::shared_ptr<const engine::ObjectTemplate> cubeTemplate) {
        loaded = std::move(cubeTemplate);
    }
    void SetTarget(engine::MeshFilter* target, int copies);

protected:
    void Awake() override;

private:
    engine::Routine LoadCube();

    engine::Handle<engine::MeshFilter> filter;
    int count = 10;
    engine::AssetReference cube;
    std::shared_ptr<const engine::ObjectTemplate> loaded;
    bool generateWhenLoaded = false;

    static const engine::FieldRegistration<ConvexerTest> s_fields;
};

} // namespace techart

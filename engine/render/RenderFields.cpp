// Lets scene files author cameras, lights, simple meshes and skinned renderers with their materials.
#include <memory>
#include <string>

#include "engine/core/Layers.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialDescription.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/FieldRegistration.h"

namespace engine {
namespace {

// The strings are the spellings a scene file uses for each value. Objects in one source file are
// initialised from top to bottom, so these names are registered before the camera fields that use
// the enum.
const EnumRegistration<CameraClear> kClearNames({{"SolidColor", CameraClear::SolidColor},
                                                 {"DepthOnly", CameraClear::DepthOnly},
                                                 {"Nothing", CameraClear::Nothing}});

// Registered under an explicit name, and written straight into the members. The struct's own
// initialisers supply the starting values, such as a white colour and the "Lit/VertexColor"
// shader.
const auto kMaterialFields = FieldRegistration<MaterialDescription>("Material")
                                 .Field("shader", &MaterialDescription::shader)
                                 .Field("color", &MaterialDescription::color)
                                 .Field("colorStart", &MaterialDescription::colorStart)
                                 .Field("transition", &MaterialDescription::transition);

// Registration happens in the constructors of these constants, before anything looks a field up by
// name. Nothing outside can refer to them, so when the code is linked from a static library the
// build must make sure this object file is kept. Projection values and depth go through the
// camera's setters, the rest is written into its settings.
const auto kCameraFields =
    FieldRegistration<Camera>()
        .Property<float>("fieldOfView", [](Camera& c, const float& v) { c.SetFieldOfView(v); })
        .Property<bool>("orthographic", [](Camera& c, const bool& v) { c.SetOrthographic(v); })
        .Property<float>("orthographicSize", [](Camera& c, const float& v) { c.SetOrthographicSize(v); })
        .Property<float>("depth", [](Camera& c, const float& v) { c.SetDepth(v); })
        .Property<float>("nearClip", [](Camera& c, const float& v) { c.Settings().nearClip = v; })
        .Property<float>("farClip", [](Camera& c, const float& v) { c.Settings().farClip = v; })
        .Property<CameraClear>("clear", [](Camera& c, const CameraClear& v) { c.Settings().clear = v; })
        .Property<Color>("backgroundColor",
                         [](Camera& c, const Color& v) { c.Settings().backgroundColor = v; })
        .Property<bool>("renderShadows", [](Camera& c, const bool& v) { c.Settings().renderShadows = v; })
        // The layers the camera draws, by name; all of them when not set.
        .Property<std::vector<std::string>>(
            "cullingMask", [](Camera& c, const std::vector<std::string>& names) {
                // Starts with no layers, so a list that is present but empty gives a mask of 0,
                // which differs from leaving the property out.
                std::uint32_t mask = 0;
                for (const std::string& name : names) {
                    const int layer = Layers::NameToLayer(name);
                    if (layer < 0) {
                        Log::Error("Camera: cullingMask: no layer is named '" + name + "'");
                    }
                    mask |= Layers::MaskOf(layer);
                }
                // Set once after the loop, so the list replaces the camera's earlier mask instead
                // of adding to it.
                c.SetCullingMask(mask);
            });

// Comes before the light fields, because the "shadows" field below is read through these names.
const EnumRegistration<LightShadows>
    kShadowNames({{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}});

// These are plain member writes: no setter runs and nothing here limits the range of intensity or
// shadowStrength.
const auto kLightFields = FieldRegistration<Light>()
                              .Field("color", &Light::color)
                              .Field("intensity", &Light::intensity)
                              .Field("shadows", &Light::shadows)
                              .Field("shadowStrength", &Light::shadowStrength);

// Names must match exactly, including case: "cube" is reported as unknown, and the filter keeps
// the mesh it had.
const auto kMeshFilterFields = FieldRegistration<MeshFilter>().Property<std::string>(
    "builtinMesh", [](MeshFilter& filter, const std::string& name) {
        if (name == "Cube") {
            // Every filter gets a mesh of its own, at the default edge of 1. Changing one object's
            // cube therefore leaves the others alone, at the cost of one copy of the geometry for
            // each.
            filter.SetSharedMesh(std::make_shared<Mesh>(Mesh::Cube()));
        } else if (name == "Quad") {
            filter.SetSharedMesh(std::make_shared<Mesh>(Mesh::Quad()));
        } else {
            Log::Error("MeshFilter: builtinMesh: no built-in mesh named '" + name + "' (Cube, Quad)");
        }
    });

// Registered on the base class and set through its interface, so the code does not depend on which
// kind of renderer it is given.
const auto kRendererFields = FieldRegistration<Renderer>().Property<bool>(
    "castShadows", [](Renderer& renderer, const bool& casting) { renderer.SetShadowCasting(casting); });

// Make runs for each renderer, so two objects with the same description in a scene file do not
// share a material, and a colour changed on one does not show on the other.
const auto kMeshRendererFields = FieldRegistration<MeshRenderer>().Property<MaterialDescription>(
    "material",
    [](MeshRenderer& renderer, const MaterialDescription& d) { renderer.SetSharedMaterial(d.Make()); });

// The bones are handed over as handles, in file order, so resolving them is left to the renderer.
const auto kSkinnedMeshRendererFields =
    FieldRegistration<SkinnedMeshRenderer>()
        .Property<std::vector<Handle<Transform>>>(
            "bones", [](SkinnedMeshRenderer& renderer,
                        const std::vector<Handle<Transform>>& bones) { renderer.SetBones(bones); })
        .Property<Handle<Transform>>("rootBone",
                                     [](SkinnedMeshRenderer& renderer, const Handle<Transform>& bone) {
                                         // Unlike the bones, the root is resolved right here, so
                                         // the renderer receives whatever the handle refers to at
                                         // the moment the property is applied.
                                         renderer.SetRootBone(bone.Get());
                                     })
        .Property<std::vector<MaterialDescription>>(
            "materials",
            [](SkinnedMeshRenderer& renderer, const std::vector<MaterialDescription>& descriptions) {
                // Keeps the order of the descriptions, so the first entry in the file becomes
                // material 0, the second material 1 and so on. Equal entries still become separate
                // materials.
                std::vector<std::shared_ptr<Material>> materials;
                for (const MaterialDescription& description : descriptions) {
                    materials.push_back(description.Make());
                }
                // Hands over the whole list in one call; an empty list in the file passes on an
                // empty set of materials.
                renderer.SetSharedMaterials(std::move(materials));
            });

} // namespace
} // namespace engine

#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/CameraView.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCommand.h"
#include "engine/ui/UiMeshVertex.h"

namespace engine {

class TextLayout;

// One frame's draw list. Scene items are listed once with their layer; every camera draws the ones
// its culling mask lets through. Pointers must stay valid until Render returns.

/// A mesh placed in the world (every submesh when subMesh is negative).
struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    glm::mat4 world{1.0f};
    int layer = 0;
    int subMesh = -1;
    /// Drawn into the shadow map too (when its material is opaque).
    bool castShadows = true;
};

/// One cube of an instanced batch: its placement, its "ColorStart" colour and its "Transition" value.
struct CubeInstance {
    glm::mat4 world{1.0f};
    Color color = Color::White;
    float transition = 0.0f;
};

/// Copies of one mesh (the unit cube when none) sharing one material, drawn in a single instanced call
/// with the voxel program.
struct InstancedCubeBatch {
    const Material* material = nullptr;
    int layer = 0;
    std::vector<CubeInstance> instances;
    const Mesh* mesh = nullptr;
    /// Drawn into the shadow map too.
    bool castShadows = true;
};

/// A polyline drawn as a camera-facing ribbon of a width in world units.
struct LineStrip {
    std::vector<glm::vec3> points;
    float width = 0.1f;
    Color color = Color::White;
    int layer = 0;
};

/// A camera-facing square particle.
struct ParticleQuad {
    glm::vec3 position{0.0f};
    float size = 1.0f;
    /// Degrees about the view axis.
    float rotation = 0.0f;
    Color color = Color::White;
};

/// Particles sharing a texture (a soft round dot when none), blended by alpha.
struct ParticleBatch {
    const Texture* texture = nullptr;
    int layer = 0;
    bool additive = false;
    std::vector<ParticleQuad> particles;
};

/// The scene's one directional light.
struct DirectionalLight {
    /// The direction the light travels.
    glm::vec3 direction{0.3f, -1.0f, 0.5f};
    Color color = Color::White;
    float intensity = 1.0f;
    /// Whether opaque meshes and voxels cast shadows onto lit surfaces.
    bool shadows = false;
    /// How much of the light a shadow takes away, 0..1.
    float shadowStrength = 1.0f;
    /// Soft edges (the map filtered over four texels) or hard ones.
    bool softShadows = true;
};

/// Frame-wide lighting settings.
struct RenderSettings {
    Color ambient{0.4f, 0.4f, 0.45f, 1.0f};
    /// How far from a camera, along its forward, shadows are drawn.
    float shadowDistance = 35.0f;
};

/// How a UI image is partly filled.
enum class UiFillMethod { None, Horizontal, Vertical, Radial360, Radial90, Radial180 };

/// A screen-space rectangle: a colour, optionally a texture region, optionally filled in part.
/// Rects are in pixels of the pass's target, origin bottom-left.
struct UiQuad {
    Rect rect;
    Color color = Color::White;
    const Texture* texture = nullptr;
    /// Texture region (u min, v min, u max, v max).
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    /// A material overriding the sprite shader (for example a gradient); null for the default.
    const Material* material = nullptr;
    UiFillMethod fill = UiFillMethod::None;
    float fillAmount = 1.0f;
    /// Horizontal/Vertical: 0 fills from left/bottom, 1 from right/top. Radial360 (about the centre):
    /// 0 bottom, 1 right, 2 top, 3 left. Radial180 (about an edge's middle): 0 bottom, 1 left, 2 top,
    /// 3 right. Radial90 (about a corner): 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Nine-slicing: pixels at the left, bottom, right and top edges kept unstretched, and the same edges
    /// in texture coordinates. Zero draws the rect stretched. Not combined with a fill.
    glm::vec4 border{0.0f};
    glm::vec4 borderUv{0.0f};
    /// Index into the pass's clip rects, or -1.
    int clip = -1;
    /// Group alpha multiplied into the colour.
    float alpha = 1.0f;
    /// Triangles drawn in place of the rect when there are any: positions in pixels of the target, uv in
    /// 0..1 of the uv region, colours as they are (times the group alpha). Fills and borders do not apply.
    std::vector<UiMeshVertex> mesh{};
    /// Turn of the rect about its centre, in radians counter-clockwise (a rotated UI element).
    float rotation = 0.0f;
};

/// A laid-out text drawn with its top-left corner at a point.
struct UiText {
    const TextLayout* layout = nullptr;
    glm::vec2 topLeft{0.0f};
    Color tint = Color::White;
    int clip = -1;
    float alpha = 1.0f;
};

using UiItem = std::variant<UiQuad, UiText>;

/// UI drawn in list order over a camera's image (cameraId) or over the screen after every camera
/// (cameraId -1).
struct UiPass {
    int cameraId = -1;
    /// Scissor rects for masks, in pixels of the target.
    std::vector<Rect> clipRects;
    std::vector<UiItem> items;
};

/// Everything one frame draws.
struct RenderFrame {
    std::vector<CameraView> cameras;
    std::vector<MeshDraw> meshes;
    std::vector<InstancedCubeBatch> cubeBatches;
    std::vector<LineStrip> lines;
    std::vector<ParticleBatch> particles;
    std::vector<UiPass> ui;
    DirectionalLight light;
    RenderSettings settings;
    /// The screen's clear colour where no camera draws.
    Color screenClear = Color::Black;
    /// Render-texture work done before any camera draws, in order.
    std::vector<TextureCommand> textureCommands{};
};

} // namespace engine

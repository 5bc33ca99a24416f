/*
 * Assembles the GLSL text of the built-in programs from a few shared bodies. Each function puts
 * the version line and a set of #defines in front of a body, and the GLSL preprocessor then cuts
 * that body down to the wanted variant. Nothing is kept between calls. Both mesh stages must be
 * asked for with the same shadowed flag, since the fragment stage's shadow inputs have to exist as
 * outputs of the vertex stage.
 */
#include "engine/render/gl/GlShaderSources.h"

namespace engine {
namespace {

// Goes first in each source: GLSL wants #version ahead of everything but blanks and comments, so
// the defines can only follow it.
constexpr const char* kVersion = "#version 330 core\n";

// Locations 0 to 3 follow GlMeshVertex::BindAttributes. The instance matrix takes four locations,
// 4 to 7, which is why the instance colour starts at 8. A transition of 0.25 gives three quarters
// instance colour and one quarter uColorEnd. uLightDirection points the way the light travels,
// hence the minus: a surface facing the light has facing 1 and no shadow offset, one edge-on has
// facing 0 and the full offset.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aUv;
#ifdef INSTANCED
layout(location = 4) in mat4 aWorld;
layout(location = 8) in vec4 aInstanceColor;
layout(location = 9) in float aTransition;
uniform vec4 uColorEnd;
#else
uniform mat4 uWorld;
#endif
uniform mat4 uViewProjection;
uniform vec4 uBaseColor;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
out vec4 vColor;
out vec2 vUv;
out vec3 vDiffuse;
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
uniform float uShadowStrength;
uniform vec3 uShadowOrigin;
uniform vec3 uShadowAxis;
uniform float uShadowDistance;
out vec3 vShadowCoord;
out float vShadowStrength;
#endif

void main() {
#ifdef INSTANCED
    mat4 world = aWorld;
    vec4 color = aColor * uBaseColor * mix(aInstanceColor, uColorEnd, clamp(aTransition, 0.0, 1.0));
#else
    mat4 world = uWorld;
    vec4 color = aColor * uBaseColor;
#endif
    vec4 worldPosition = world * vec4(aPosition, 1.0);
    vDiffuse = vec3(0.0);
    vec3 normal = normalize(mat3(world) * aNormal);
    float facing = max(dot(normal, -uLightDirection), 0.0);
    if (uLit != 0) {
        vDiffuse = uLightColor * facing;
    }
#ifdef SHADOWS
    // Looked up a little off the surface, more where the light grazes it, so it does not shadow itself.
    // The light's view is orthographic, so no divide is needed; depth past the map's far end reads lit.
    float offset = uShadowNormalOffset * (1.0 - facing);
    vec4 shadowCoord = uShadowMatrix * vec4(worldPosition.xyz + normal * offset, 1.0);
    vShadowCoord = vec3(shadowCoord.xy, min(shadowCoord.z, 1.0));
    // Beyond the shadow distance nothing is shadowed.
    vShadowStrength = dot(worldPosition.xyz - uShadowOrigin, uShadowAxis) > uShadowDistance ? 0.0 : uShadowStrength;
#endif
    vColor = color;
    vUv = aUv.xy;
    gl_Position = uViewProjection * worldPosition;
}
)";

// Reads only the position, at location 0, the one attribute the shadow map's stream array enables.
// GlShadowMap::DrawCopies sets uWorld to identity because its corners are already in world space.
constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uWorld;
uniform mat4 uLightViewProjection;

void main() {
    gl_Position = uLightViewProjection * uWorld * vec4(aPosition, 1.0);
}
)";

// Empty because the shadow framebuffer has no colour attachment; depth is written without any help
// from the fragment stage.
constexpr const char* kShadowFragment = R"(
void main() {
}
)";

// vLocal is the place inside the quad, 0 to 1 on each axis, and is read only by the gradient
// variant; the plain one leaves this output unused.
constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
uniform mat4 uProjection;
out vec4 vColor;
out vec2 vUv;
out vec2 vLocal;

void main() {
    vColor = aColor;
    vUv = aUv;
    vLocal = aLocal;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Gradient keys must be in ascending time, at most 8 of each kind. With keys at 0.2 and 0.6, t =
// 0.3 gives k = 0.1 / 0.4 = 0.25. Before the first key and after the last the end value holds, two
// keys at one time make a hard step, and no keys leave the colour unchanged. Shadow takes away
// only the diffuse light, never the ambient. The mask is mixed in after lighting, so it is not
// darkened, and alpha is left alone: weight 0.5 with mask alpha 0.5 moves the colour a quarter of
// the way.
constexpr const char* kFragment = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uMainTex;
out vec4 fragColor;
#ifdef MESH
in vec3 vDiffuse;
uniform int uLit;
uniform vec3 uAmbient;
uniform float uMaskWeight;
uniform vec4 uMaskColor;
#ifdef SHADOWS
in vec3 vShadowCoord;
in float vShadowStrength;
uniform sampler2DShadow uShadowMap;

// The share of the light that reaches the point: one lookup (filtered over the four nearest texels when
// the map filters linearly); outside the map its border reads lit.
float LightReaching() {
    return 1.0 - vShadowStrength * (1.0 - texture(uShadowMap, vShadowCoord));
}
#else
float LightReaching() {
    return 1.0;
}
#endif
#endif
#ifdef GRADIENT
#ifndef MESH
in vec2 vLocal;
#endif
uniform vec4 uColors[8];
uniform float uColorTimes[8];
uniform float uAlphas[8];
uniform float uAlphaTimes[8];
uniform int uColorCount;
uniform int uAlphaCount;

vec3 GradientColor(float t) {
    if (uColorCount <= 0) {
        return vec3(1.0);
    }
    vec3 color = uColors[0].rgb;
    if (t <= uColorTimes[0]) {
        return color;
    }
    for (int i = 1; i < 8 && i < uColorCount; ++i) {
        if (t <= uColorTimes[i]) {
            float k = (t - uColorTimes[i - 1]) / max(uColorTimes[i] - uColorTimes[i - 1], 1e-5);
            return mix(uColors[i - 1].rgb, uColors[i].rgb, k);
        }
        color = uColors[i].rgb;
    }
    return color;
}

float GradientAlpha(float t) {
    if (uAlphaCount <= 0) {
        return 1.0;
    }
    float alpha = uAlphas[0];
    if (t <= uAlphaTimes[0]) {
        return alpha;
    }
    for (int i = 1; i < 8 && i < uAlphaCount; ++i) {
        if (t <= uAlphaTimes[i]) {
            float k = (t - uAlphaTimes[i - 1]) / max(uAlphaTimes[i] - uAlphaTimes[i - 1], 1e-5);
            return mix(uAlphas[i - 1], uAlphas[i], k);
        }
        alpha = uAlphas[i];
    }
    return alpha;
}
#endif

void main() {
    vec4 color = texture(uMainTex, vUv) * vColor;
#ifdef GRADIENT
    // Meshes run the gradient along their first uv; UI quads across their rect, whatever sprite they show.
#ifdef MESH
    float t = clamp(vUv.x, 0.0, 1.0);
#else
    float t = clamp(vLocal.x, 0.0, 1.0);
#endif
    color *= vec4(GradientColor(t), GradientAlpha(t));
#endif
#ifdef MESH
    if (uLit != 0) {
        color.rgb *= uAmbient + vDiffuse * LightReaching();
    }
    color.rgb = mix(color.rgb, uMaskColor.rgb, clamp(uMaskWeight, 0.0, 1.0) * uMaskColor.a);
#endif
    fragColor = color;
}
)";

} // namespace

// The defines sit between the version line and the body, since the body's #ifdefs see only what
// was defined above them.
std::string GlShaderSources::MeshVertex(bool instanced, bool shadowed) {
    return std::string(kVersion) + (instanced ? "#define INSTANCED\n" : "") +
           (shadowed ? "#define SHADOWS\n" : "") + kMeshVertex;
}

std::string GlShaderSources::UiVertex() {
    return std::string(kVersion) + kUiVertex;
}

// MESH switches on lighting and the mask, and makes the gradient run along vUv, because the mesh
// vertex stage has no vLocal output.
std::string GlShaderSources::MeshFragment(bool gradient, bool shadowed) {
    return std::string(kVersion) + "#define MESH\n" + (gradient ? "#define GRADIENT\n" : "") +
           (shadowed ? "#define SHADOWS\n" : "") + kFragment;
}

// Without MESH the result is just texture times vertex colour, times the gradient if asked for.
std::string GlShaderSources::UiFragment(bool gradient) {
    return std::string(kVersion) + (gradient ? "#define GRADIENT\n" : "") + kFragment;
}

std::string GlShaderSources::ShadowVertex() {
    return std::string(kVersion) + kShadowVertex;
}

std::string GlShaderSources::ShadowFragment() {
    return std::string(kVersion) + kShadowFragment;
}

} // namespace engine

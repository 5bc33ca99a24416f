#include "engine/render/gl/GlShaderSources.h"

namespace engine {
namespace {

constexpr const char* kVersion = "#version 330 core\n";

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
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
out vec4 vColor;
out vec2 vUv;
out vec3 vDiffuse;
out vec3 vWorld;
out vec4 vShadowCoord;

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
    vShadowCoord = vec4(0.0);
    if (uLit != 0) {
        vec3 normal = normalize(mat3(world) * aNormal);
        float facing = dot(normal, -uLightDirection);
        vDiffuse = uLightColor * max(facing, 0.0);
        // Looked up a little off the surface, more where the light grazes it, so it does not shadow itself.
        float offset = uShadowNormalOffset * (1.0 - max(facing, 0.0));
        vShadowCoord = uShadowMatrix * vec4(worldPosition.xyz + normal * offset, 1.0);
    }
    vColor = color;
    vUv = aUv.xy;
    vWorld = worldPosition.xyz;
    gl_Position = uViewProjection * worldPosition;
}
)";

constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
#ifdef INSTANCED
layout(location = 4) in mat4 aWorld;
#else
uniform mat4 uWorld;
#endif
uniform mat4 uLightViewProjection;

void main() {
#ifdef INSTANCED
    mat4 world = aWorld;
#else
    mat4 world = uWorld;
#endif
    gl_Position = uLightViewProjection * world * vec4(aPosition, 1.0);
}
)";

constexpr const char* kShadowFragment = R"(
void main() {
}
)";

constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec4 vColor;
out vec2 vUv;

void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uMainTex;
out vec4 fragColor;
#ifdef MESH
in vec3 vDiffuse;
in vec3 vWorld;
in vec4 vShadowCoord;
uniform int uLit;
uniform vec3 uAmbient;
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform vec3 uShadowOrigin;
uniform vec3 uShadowAxis;
uniform float uShadowDistance;
uniform float uMaskWeight;
uniform vec4 uMaskColor;

// The share of the light that reaches the point: four filtered lookups around it.
float LightReaching() {
    if (uShadows == 0 || dot(vWorld - uShadowOrigin, uShadowAxis) > uShadowDistance) {
        return 1.0;
    }
    vec3 coord = vShadowCoord.xyz / vShadowCoord.w;
    if (coord.x < 0.0 || coord.x > 1.0 || coord.y < 0.0 || coord.y > 1.0 || coord.z > 1.0) {
        return 1.0;
    }
    float t = uShadowTexel * 0.5;
    float lit = texture(uShadowMap, coord + vec3(-t, -t, 0.0)) + texture(uShadowMap, coord + vec3(t, -t, 0.0)) +
                texture(uShadowMap, coord + vec3(-t, t, 0.0)) + texture(uShadowMap, coord + vec3(t, t, 0.0));
    return mix(1.0, lit * 0.25, uShadowStrength);
}
#endif
#ifdef GRADIENT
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
    float t = clamp(vUv.x, 0.0, 1.0);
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

std::string GlShaderSources::MeshVertex(bool instanced) {
    return std::string(kVersion) + (instanced ? "#define INSTANCED\n" : "") + kMeshVertex;
}

std::string GlShaderSources::UiVertex() {
    return std::string(kVersion) + kUiVertex;
}

std::string GlShaderSources::MeshFragment(bool gradient) {
    return std::string(kVersion) + "#define MESH\n" + (gradient ? "#define GRADIENT\n" : "") + kFragment;
}

std::string GlShaderSources::UiFragment(bool gradient) {
    return std::string(kVersion) + (gradient ? "#define GRADIENT\n" : "") + kFragment;
}

std::string GlShaderSources::ShadowVertex(bool instanced) {
    return std::string(kVersion) + (instanced ? "#define INSTANCED\n" : "") + kShadowVertex;
}

std::string GlShaderSources::ShadowFragment() {
    return std::string(kVersion) + kShadowFragment;
}

} // namespace engine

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
uniform vec3 uAmbient;
out vec4 vColor;
out vec2 vUv;

void main() {
#ifdef INSTANCED
    mat4 world = aWorld;
    vec4 color = aColor * uBaseColor * mix(aInstanceColor, uColorEnd, clamp(aTransition, 0.0, 1.0));
#else
    mat4 world = uWorld;
    vec4 color = aColor * uBaseColor;
#endif
    if (uLit != 0) {
        vec3 normal = normalize(mat3(world) * aNormal);
        float diffuse = max(dot(normal, -uLightDirection), 0.0);
        color.rgb *= uAmbient + uLightColor * diffuse;
    }
    vColor = color;
    vUv = aUv.xy;
    gl_Position = uViewProjection * world * vec4(aPosition, 1.0);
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

std::string GlShaderSources::Fragment(bool gradient) {
    return std::string(kVersion) + (gradient ? "#define GRADIENT\n" : "") + kFragment;
}

} // namespace engine

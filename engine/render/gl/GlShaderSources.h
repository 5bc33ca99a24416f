#pragma once

#include <string>

namespace engine {

/// GLSL 330 sources of the built-in programs.
struct GlShaderSources {
    /// The mesh vertex stage; instanced adds per-instance world matrix, colour and transition, shadowed
    /// the lookup point in the shadow map.
    static std::string MeshVertex(bool instanced, bool shadowed);
    static std::string UiVertex();
    /// Texture x colour, optionally times the material gradient; lit meshes take the light (shadowed: the
    /// shadow map's share of it) and the mask colour by "MaskWeight".
    static std::string MeshFragment(bool gradient, bool shadowed);
    static std::string UiFragment(bool gradient);
    /// The depth-only stages of the shadow map.
    static std::string ShadowVertex();
    static std::string ShadowFragment();
};

} // namespace engine

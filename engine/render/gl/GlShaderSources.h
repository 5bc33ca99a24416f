#pragma once

#include <string>

namespace engine {

/// GLSL 330 sources of the built-in programs.
struct GlShaderSources {
    /// The mesh vertex stage; instanced adds per-instance world matrix, colour and transition.
    static std::string MeshVertex(bool instanced);
    static std::string UiVertex();
    /// Texture x colour, optionally times the material gradient.
    static std::string Fragment(bool gradient);
};

} // namespace engine

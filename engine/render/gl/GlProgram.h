#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/gl/Gl.h"

namespace engine {

/// A linked vertex and fragment shader pair with its uniform locations looked up once by name.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; false, with an error naming the program and the compiler's log, on failure.
    bool Build(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
    void Use() const { glUseProgram(m_program); }
    /// -1 for uniforms the program does not have (setting those is a no-op in GL).
    GLint Uniform(std::string_view name);
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
    GLuint m_program = 0;
    std::unordered_map<std::string, GLint> m_uniforms;
};

} // namespace engine

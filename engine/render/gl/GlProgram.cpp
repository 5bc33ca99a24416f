/*
 * Compiles and links a shader pair and remembers its uniform locations by name. A GL context must
 * be current, and Build has to succeed before uniforms are looked up. A failure is logged with the
 * driver's own text and leaves no shader objects behind.
 */
#include "engine/render/gl/GlProgram.h"

#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed character is kept, so an empty log still reads as a valid C string.
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.data();
}

// Returns 0 on failure, which GL never uses as a shader's name, so Build can test for it.
GLuint Compile(GLenum kind, const std::string& source, const std::string& name) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        Log::Error("GlProgram::Build: " + std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                   " shader of '" + name + "' does not compile: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::~GlProgram() {
    if (m_program != 0) {
        glDeleteProgram(m_program);
    }
}

bool GlProgram::Build(const std::string& name, const std::string& vertexSource,
                      const std::string& fragmentSource) {
    m_name = name;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, name);
    // Compiled even when the vertex shader failed, so one run logs the errors of both.
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    if (vertex == 0 || fragment == 0) {
        // glDeleteShader ignores 0, so the one that failed needs no test.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, vertex);
    glAttachShader(m_program, fragment);
    glLinkProgram(m_program);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        Log::Error("GlProgram::Build: '" + name + "' does not link: " + InfoLog(m_program, true));
        glDeleteProgram(m_program);
        m_program = 0;
        return false;
    }
    return true;
}

GLint GlProgram::Uniform(std::string_view name) {
    // The copy gives GL the terminating zero that a string_view may lack.
    const std::string key(name);
    if (const auto it = m_uniforms.find(key); it != m_uniforms.end()) {
        return it->second;
    }
    const GLint location = glGetUniformLocation(m_program, key.c_str());
    // A -1 is kept as well, so GL is asked about an absent name only once.
    m_uniforms.emplace(key, location);
    return location;
}

} // namespace engine

/*
 * Compiles shader programs and sets their uniforms. One source text serves both stages, and
 * defines put in front of it select the stage and the variant. `ProgramVariants` builds a variant
 * when it is first asked for, keeps it and makes it current. The `Set` methods write to whichever
 * program is current, so `Use` has to come before them.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace scrap {

namespace {

constexpr int logLength = 2000;

void Attach(GLuint program, GLenum stage, const char* source, const std::string& defines) {
    // The source declares what passes between the stages once, as `varying`: the vertex stage
    // reads it as `out`, the fragment stage as `in`.
    const char* stageDefines =
        stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define varying out\n" : "#define varying in\n";
    // The version has to open the text, and the defines have to stand before the source that tests
    // them.
    const char* parts[] = {"#version 300 es\nprecision highp float;\n", stageDefines, defines.c_str(), source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint isCompiled = 0;
    char log[logLength] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    glGetShaderInfoLog(shader, logLength, nullptr, log);
    // An attached shader is only marked here and lives on until the program lets go of it. The
    // status and the log are read before this.
    glDeleteShader(shader);
    if (!isCompiled) throw std::runtime_error(std::string("cannot compile a shader: ") + log);
}

}  // namespace

Program::Program(const char* source, const std::string& defines) : id(glCreateProgram()) {
    Attach(id, GL_VERTEX_SHADER, source, defines);
    Attach(id, GL_FRAGMENT_SHADER, source, defines);
    glLinkProgram(id);

    GLint isLinked = 0;
    char log[logLength] = "";
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    glGetProgramInfoLog(id, logLength, nullptr, log);
    if (!isLinked) throw std::runtime_error(std::string("cannot link a shader: ") + log);
}

Program::~Program() { glDeleteProgram(id); }

void Program::Use() const { glUseProgram(id); }

void Program::Set(const char* name, int value) { glUniform1i(Location(name), value); }

void Program::Set(const char* name, float value) { glUniform1f(Location(name), value); }

void Program::Set(const char* name, Vector2 value) { glUniform2fv(Location(name), 1, glm::value_ptr(value)); }

void Program::Set(const char* name, Vector3 value) { glUniform3fv(Location(name), 1, glm::value_ptr(value)); }

void Program::Set(const char* name, Vector4 value) { glUniform4fv(Location(name), 1, glm::value_ptr(value)); }

void Program::Set(const char* name, const glm::mat3& value) {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

// Both GLM and OpenGL store matrices by column, so nothing is transposed.
void Program::Set(const char* name, const Matrix& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

// Asks the driver once for each name and remembers the answer. That includes -1 for a uniform that
// this variant lacks; OpenGL ignores writes to -1, so callers may set it regardless.
int Program::Location(const char* name) {
    auto found = locations.find(name);
    if (found == locations.end()) found = locations.emplace(name, glGetUniformLocation(id, name)).first;
    return found->second;
}

Program& ProgramVariants::Use(const std::string& defines) {
    // Compiles only if `defines` is new, so the first use of a variant is slow and may throw. The
    // exact text is the key: the same defines in another order would build a second program.
    Program& program = variants.try_emplace(defines, source, defines).first->second;
    program.Use();
    return program;
}

}  // namespace scrap

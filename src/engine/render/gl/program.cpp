/*
 * Builds an OpenGL program from two shader texts and sets its uniforms. Construction only
 * assembles the texts and creates an empty program object; the first Use compiles, attaches and
 * links, and later ones just make it current. The setters write to whichever program is current,
 * so Use has to come before them.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>

namespace pg::gl {
namespace {

// Name wants functions that take a count and an array, but OpenGL makes programs one at a time.
// These two adapt the calls and can ignore the count, as Name passes 1.
void CreateProgram(int, unsigned* name) { *name = glCreateProgram(); }
void DeleteProgram(int, const unsigned* name) { glDeleteProgram(*name); }

// The version directive must be the very first line of a shader. The prelude stands before the
// body so that its definitions are visible there.
std::string WholeText(std::string_view prelude, std::string_view body) {
  return fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, body);
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on for as long as it is attached.

  // The attachment keeps the deleted shader alive, so it can still be queried, and a throw leaves
  // it to be freed with the program.
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  char message[2048] = {};
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  throw std::runtime_error(fmt::format("A shader does not compile: {}", message));
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : vertexText(WholeText(prelude, vertexSource)),
      fragmentText(WholeText(prelude, fragmentSource)),
      program(CreateProgram, DeleteProgram) {}

void Program::Link() {
  Attach(program, GL_VERTEX_SHADER, vertexText);
  Attach(program, GL_FRAGMENT_SHADER, fragmentText);
  glLinkProgram(program);

  GLint status = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &status);
  linked = status != 0;
  if (linked) return;
  char message[2048] = {};
  glGetProgramInfoLog(program, sizeof message, nullptr, message);
  throw std::runtime_error(fmt::format("Shaders do not link: {}", message));
}

void Program::Use() {
  if (!linked) Link();
  glUseProgram(program);
}

void Program::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
void Program::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
void Program::Set(const char* uniform, const glm::vec2& value) { glUniform2fv(Location(uniform), 1, &value.x); }
void Program::Set(const char* uniform, const glm::vec3& value) { glUniform3fv(Location(uniform), 1, &value.x); }
void Program::Set(const char* uniform, const glm::vec4& value) { glUniform4fv(Location(uniform), 1, &value.x); }

// glm stores matrices column by column, as OpenGL expects, so nothing is transposed and the first
// column's address leads to all the floats.
void Program::Set(const char* uniform, const glm::mat3& value) {
  glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* uniform, const glm::mat4& value) {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

// Asks OpenGL once for each name and then answers from the map. This holds because a linked
// program is not linked again. A name that the shaders lack gives -1, which is kept too, and the
// glUniform calls ignore that location.
int Program::Location(const char* uniform) {
  auto found = locations.find(std::string_view(uniform));
  if (found == locations.end()) found = locations.emplace(uniform, glGetUniformLocation(program, uniform)).first;
  return found->second;
}

}  // namespace pg::gl

#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/gl/name.h"

namespace pg::gl {

// A vertex and a fragment shader. The version line and high precision are added to both, followed by `prelude`.
// It is compiled at its first use, which throws std::runtime_error with the compiler's message.
class Program {
 public:
  Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});

  void Use();

  // These need the program to be in use. A uniform that the shaders do not have is ignored.
  void Set(const char* uniform, int value);
  void Set(const char* uniform, float value);
  void Set(const char* uniform, const glm::vec2& value);
  void Set(const char* uniform, const glm::vec3& value);
  void Set(const char* uniform, const glm::vec4& value);
  void Set(const char* uniform, const glm::mat3& value);
  void Set(const char* uniform, const glm::mat4& value);

 private:
  void Link();
  int Location(const char* uniform);

  std::string vertexText, fragmentText;
  bool linked = false;
  Name program;
  std::map<std::string, int, std::less<>> locations;
};

}  // namespace pg::gl

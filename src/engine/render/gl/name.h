#pragma once

#include <utility>

namespace pg::gl {

// Owns one OpenGL object. Everything in this namespace needs a current context from construction to destruction.
class Name {
 public:
  using Generate = void (*)(int count, unsigned* names);
  using Delete = void (*)(int count, const unsigned* names);

  Name() = default;
  Name(Generate generate, Delete release) : release(release) { generate(1, &value); }
  Name(Name&& other) noexcept : value(std::exchange(other.value, 0)), release(other.release) {}
  Name& operator=(Name other) noexcept {
    std::swap(value, other.value);
    std::swap(release, other.release);
    return *this;
  }
  ~Name() {
    if (value != 0) release(1, &value);
  }

  operator unsigned() const { return value; }

 private:
  unsigned value = 0;
  Delete release = nullptr;
};

}  // namespace pg::gl

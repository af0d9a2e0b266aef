#pragma once

#include "backend/client/error.h"

namespace pg::backend {

// Ends a request. Every handler checks first and writes afterwards, so a refused request changes nothing.
struct Refusal {
  Error error;
};

inline void Require(bool condition, ErrorCode code, std::string_view message) {
  if (!condition) throw Refusal{{code, std::string(message)}};
}

}  // namespace pg::backend

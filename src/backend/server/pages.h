#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "backend/client/transport.h"

namespace pg::backend {

inline constexpr char kResetFormPath[] = "/reset";

struct Page {
  unsigned status = 200;
  std::string contentType = "text/plain; charset=utf-8";
  std::string body;
};

// How to answer a plain HTTP request: ask the service, if there is a question, and make a page of how that went.
struct PagePlan {
  std::optional<Request> question;
  std::function<Page(const std::optional<Error>&)> render;
};

// The health address and the form that sets a new password.
PagePlan PlanPage(std::string_view method, std::string_view target, std::string_view body);

}  // namespace pg::backend

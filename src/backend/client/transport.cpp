/*
 * Checks a request's sizes first, then its texts, then its path, and returns the first error
 * found, or nullopt if there is none.
 */
#include "backend/client/transport.h"

#include <algorithm>

#include "backend/client/names.h"

namespace pg::backend {
namespace {

constexpr std::size_t kMaxParameters = 25;

}  // namespace

bool TargetsPath(Operation operation) {
  using enum Operation;
  // CheckForm skips the path check for an operation that is not listed, so a new one whose target
  // is a path belongs here.
  constexpr Operation kWithPath[] = {get, set, remove, listen, putFile, getFile, deleteFile};
  return std::ranges::find(kWithPath, operation) != std::end(kWithPath);
}

std::optional<Error> CheckForm(const Request& request) {
  if (request.bytes.size() > kMaxFileBytes) return Error{ErrorCode::tooLarge, "The file is too large"};
  if (request.parameters.size() > kMaxParameters) return Error{ErrorCode::tooLarge, "There are too many parameters"};

  // These are views into the request, not copies. The bytes are left out, as file content need not
  // be UTF-8.
  std::vector<std::string_view> texts{request.token, request.target, request.secret};
  const auto addText = [&](const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) texts.push_back(*text);
  };
  addText(request.value);
  for (const Entry& parameter : request.parameters) {
    texts.push_back(parameter.path);
    addText(parameter.value);
  }
  for (const std::string_view text : texts) {
    if (text.size() > kMaxTextBytes) return Error{ErrorCode::tooLarge, "A text is too long"};
    if (!IsValidText(text)) return Error{ErrorCode::malformed, "A text is not UTF-8"};
  }

  // Comes after the text checks, so the message quotes only valid UTF-8 of limited length.
  if (TargetsPath(request.operation) && !IsValidPath(request.target)) {
    return Error{ErrorCode::malformed, fmt::format("{:?} is not a valid path", request.target)};
  }
  return std::nullopt;
}

}  // namespace pg::backend

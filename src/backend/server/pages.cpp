/*
 * Turns a method, target and body into a PagePlan. PlanPage picks the route; a plan with a
 * question has the service asked first and renders its success or error, while one from Fixed
 * ignores that argument. A password reset goes through PlanReset twice: a GET shows the form with
 * the token in it, and the POST brings token and password back.
 */
#include "backend/server/pages.h"

#include <charconv>

#include "backend/client/names.h"
#include "backend/client/paths.h"
#include "base/text.h"

namespace pg::backend {
namespace {

// fmt fills this in, so the braces of the CSS are doubled. The two gaps take message and form as
// they are, without escaping.
constexpr char kFrame[] = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>Puttergeist</title>
<style>
  body {{ margin: 0; background: #243b70; color: #16264d; font: 1.1rem sans-serif }}
  main {{ max-width: 20rem; margin: 15vh auto; padding: 1rem 2rem 2rem; border-radius: 1rem; background: #f6f9ff }}
  input, button {{ box-sizing: border-box; width: 100%; margin-top: .75rem; padding: .75rem; font: inherit }}
  button {{ border: 0; border-radius: .5rem; background: #35b23c; color: white; font-weight: bold }}
</style>
<main><h1>Puttergeist</h1><p>{}</p>{}</main></html>
)";

constexpr char kForm[] = R"(<form method="post" action="reset"><input type="hidden" name="token" value="{}">
<input type="password" name="password" aria-label="New password" autocomplete="new-password" minlength="6" required>
<button>Set password</button></form>)";

Page Html(unsigned status, std::string_view message, std::string_view form = {}) {
  return {status, "text/html; charset=utf-8", fmt::format(kFrame, message, form)};
}

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* const digits = text.data() + i + 1;
    // Needs two hex digits after the sign: %41 becomes A, while %4 at the end or %zz stays as
    // written.
    if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

std::string FormField(std::string_view form, const std::string& name) {
  // Split before decoding, so that a %26 in a password does not end the field. The first field of
  // that name counts, and a missing one reads as empty.
  for (const std::string& field : Split(form, '&')) {
    if (field.starts_with(name + '=')) return PercentDecode(WithoutPrefix(field, name + '='));
  }
  return {};
}

// Only what looks like a token is ever written into a page.
bool IsToken(const std::string& token) {
  const auto parts = Split(token, '-');
  return parts.size() == 2 && IsValidUserId(parts[0]) && IsValidIdentifier(parts[1]);
}

Page ResetOutcome(const std::optional<Error>& error, const std::string& token) {
  if (!error) return Html(200, "Your password is changed. You can log in with it now.");
  const std::string form = fmt::format(kForm, token);
  switch (error->code) {
    // No form here, since the same token would fail again.
    case ErrorCode::invalidCredential: return Html(400, "This link has been used or has expired. Ask for a new one.");
    case ErrorCode::missingPassword:
    case ErrorCode::weakPassword: return Html(400, "A password has at least 6 characters.", form);
    case ErrorCode::malformed: return Html(400, "This password cannot be read. Please type it again.", form);
    case ErrorCode::tooManyAttempts: return Html(429, "Too many attempts. Try again in a minute.", form);
    default: return Html(503, "That did not work. Please try again.", form);
  }
}

PagePlan Fixed(Page page) {
  return {.render = [page = std::move(page)](const std::optional<Error>&) { return page; }};
}

PagePlan PlanReset(bool submitted, std::string_view fields) {
  const std::string token = FormField(fields, "token");
  // Checked for both methods, before the token reaches a page or the service.
  if (!IsToken(token)) return Fixed(Html(400, "This link is not complete."));
  if (!submitted) return Fixed(Html(200, "Choose a new password.", fmt::format(kForm, token)));
  return {
      Request{.operation = Operation::completePasswordReset, .value = token, .secret = FormField(fields, "password")},
      [token](const std::optional<Error>& error) { return ResetOutcome(error, token); }};
}

}  // namespace

PagePlan PlanPage(std::string_view method, std::string_view target, std::string_view body) {
  const std::string_view path = target.substr(0, target.find('?'));
  // Skips the question mark. Without one, path is the whole target, and min keeps substr from
  // starting past the end: for /health, at 7 instead of 8.
  const std::string_view query = target.substr(std::min(target.size(), path.size() + 1));
  if (path == kResetFormPath && method == "GET") return PlanReset(false, query);
  if (path == kResetFormPath && method == "POST") return PlanReset(true, body);
  if (path == "/health" && method == "GET") {
    // A reply without an error is enough; what the read found is not looked at.
    return {Request{.operation = Operation::get, .target = paths::SeasonTimestamp()},
            [](const std::optional<Error>& error) {
              return error ? Page{.status = 503, .body = "no database\n"} : Page{.body = "ok\n"};
            }};
  }
  return Fixed({.status = 404, .body = "not found\n"});
}

}  // namespace pg::backend

#include "backend/service/mail.h"

#include <cstdio>

#include "backend/client/crypto.h"
#include "base/files.h"
#include "base/log.h"

namespace pg::backend {

std::string Mail::ToText() const {
  return fmt::format("To: {}\nSubject: {}\nContent-Type: text/plain; charset=utf-8\n\n{}", to, subject, body);
}

Mailer OutboxMailer(std::filesystem::path folder) {
  return [folder = std::move(folder)](const Mail& mail) {
    const auto file = folder / (RandomHex(8) + ".eml");
    if (const auto error = WriteFileAtomically(file, mail.ToText(), {.ownerOnly = true})) {
      LogError("Cannot write {}: {}", file.string(), error.message());
    } else {
      LogInfo("A mail is waiting in {}", file.string());
    }
  };
}

Mailer CommandMailer(std::string command) {
  return [command = std::move(command)](const Mail& mail) {
    // The command is the operator's own; what players type only ever reaches its input.
    std::FILE* input = popen(command.c_str(), "we");
    const bool written = input && std::fputs(mail.ToText().c_str(), input) >= 0;
    if (!input || pclose(input) != 0 || !written) LogError("The mail command failed");
  };
}

}  // namespace pg::backend

#include "backend/service/mail.h"

#include <cstdio>
#include <memory>

#include "backend/client/crypto.h"
#include "base/files.h"
#include "base/log.h"

namespace pg::backend {
namespace {

// Every reset that a player asks for sends a mail, so a line for each could fill the log.
std::shared_ptr<RepeatedLog> MailLog() { return std::make_shared<RepeatedLog>(std::chrono::seconds(10)); }

}  // namespace

std::string Mail::ToText() const {
  return fmt::format("To: {}\nSubject: {}\nContent-Type: text/plain; charset=utf-8\n\n{}", to, subject, body);
}

Mailer OutboxMailer(std::filesystem::path folder) {
  return [folder = std::move(folder), log = MailLog()](const Mail& mail) {
    const auto file = folder / (RandomHex(8) + ".eml");
    if (const auto error = WriteFileAtomically(file, mail.ToText(), {.ownerOnly = true})) {
      log->Write(LogLevel::error, "failed", fmt::format("Cannot write {}: {}", file.string(), error.message()));
    } else {
      log->Write(LogLevel::info, "written", fmt::format("A mail is waiting in {}", file.string()));
    }
  };
}

Mailer CommandMailer(std::string command) {
  return [command = std::move(command), log = MailLog()](const Mail& mail) {
    // The command is the operator's own; what players type only ever reaches its input.
    std::FILE* input = popen(command.c_str(), "we");
    const bool written = input && std::fputs(mail.ToText().c_str(), input) >= 0;
    if (!input || pclose(input) != 0 || !written) log->Write(LogLevel::error, "failed", "The mail command failed");
  };
}

}  // namespace pg::backend

#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace pg::backend {

struct Mail {
  std::string to;
  std::string subject;
  std::string body;

  // Headers, an empty line and the body.
  std::string ToText() const;
};

// Called on a thread of its own, so it may take its time.
using Mailer = std::function<void(const Mail&)>;

// Puts each mail into a file that only the owner can read.
Mailer OutboxMailer(std::filesystem::path folder);
// Runs a shell command, such as "sendmail -t", with the mail on its standard input.
Mailer CommandMailer(std::string command);

}  // namespace pg::backend

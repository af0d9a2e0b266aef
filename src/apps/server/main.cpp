/*
 * Binds the command line to two command structs and runs one of them: the password reset if its
 * subcommand is given, the server otherwise. Options write straight into the structs, so these
 * must outlive the parsing, and their initial values are the defaults that the help shows. A
 * std::runtime_error from either command is logged and gives a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "apps/server/commands.h"
#include "base/log.h"

namespace {

// Sizes are taken here in the units of the option names; ServeCommand::Run turns them into bytes.
// An option left empty gets its fallback there too.
void Describe(CLI::App& app, pg::ServeCommand& serve) {
  app.add_option("--listen", serve.network.host, "The IP address to listen on")->capture_default_str();
  // With 0 the system chooses, and Run asks the server which port it got before it builds any
  // address.
  app.add_option("--port", serve.network.port, "0 takes any free port")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  auto* certificate = app.add_option("--certificate", serve.network.certificateChain, "Certificate chain (PEM)");
  // Each of the two options needs the other, so one alone is refused while parsing. The
  // certificate is declared first because --key refers to it.
  certificate->needs(app.add_option("--key", serve.network.privateKey, "Its private key (PEM)")->needs(certificate));
  // The variable counts only if the option is absent. A PostgreSQL address can contain a password,
  // which the environment keeps off the command line.
  app.add_option("--database", serve.database, "A SQLite file or a postgresql:// address")
      ->envname("PUTTERGEIST_DATABASE");
  app.add_option("--data", serve.dataFolder, "A folder of seasons, packs and bonus codes")
      ->check(CLI::ExistingDirectory);
  // Without a command, Run puts the mail in an outbox folder instead of sending it.
  app.add_option("--sendmail", serve.sendmail, "A command that sends the mail on its input");
  // If empty, links are built from the listening host and port, which a browser on another
  // computer may be unable to reach.
  app.add_option("--public-address", serve.publicAddress, "How a browser reaches this server, for links in mail");
  app.add_option("--attempts-per-minute", serve.attemptsPerMinute, "Sign-ins, resets and bonus codes; 0 is no limit")
      ->check(CLI::Range(0, 10'000))
      ->capture_default_str();
  app.add_option("--connections-per-address", serve.network.connectionsPerAddress,
                 "Connections from one network address; 0 is no limit")
      ->capture_default_str();
  app.add_option("--connections", serve.network.connections, "Connections in all; 0 is no limit")
      ->capture_default_str();
  app.add_option("--connections-per-account", serve.network.connectionsPerAccount,
                 "Connections signed in to one account; its oldest makes room; 0 is no limit")
      ->capture_default_str();
  app.add_option("--listeners-before-sign-in", serve.listenersWithoutSignIn,
                 "Listeners that a connection may hold without a sign-in")
      ->capture_default_str();
  app.add_option("--listeners-per-account", serve.listenersPerAccount,
                 "Listeners that one account may hold on all of its connections; 0 is no limit")
      ->capture_default_str();
  app.add_option("--public-listeners-per-address", serve.publicListenersPerAddress,
                 "Listeners on nodes that anyone may read, of one network address; 0 is no limit")
      ->capture_default_str();
  app.add_option("--writes-per-minute", serve.writesPerMinute, "Sets, removals and files of one account; 0 is no limit")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  app.add_option("--sends-per-minute", serve.sendsPerMinute,
                 "Results and new matches that one player sends another; 0 is no limit")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  // The upper bound keeps the later shift to bytes in range: 2^30 megabytes << 20 is 2^50, well
  // within a signed 64-bit number.
  app.add_option("--stored-mb-per-account", serve.storedMegabytesPerAccount,
                 "What the files of one account may hold in all; 0 is no quota")
      ->check(CLI::Range(std::int64_t{0}, std::int64_t{1} << 30))
      ->capture_default_str();
  // Starts at 1, since 0 does not stand for "no limit" here as it does for many of the others.
  app.add_option("--sign-in-seconds", serve.signInSeconds,
                 "How long a connection may stay without a sign-in; until then it makes room for others first")
      ->check(CLI::Range(1, 3600))
      ->capture_default_str();
  // Shifted by 10 in Run, so 8 here means 8192 bytes a second.
  app.add_option("--least-message-kb-per-second", serve.leastMessageKilobytesPerSecond,
                 "The slowest that a message may come in, once it has had a few seconds; 0 is no limit")
      ->capture_default_str();
  app.add_option("--unfinished-message-mb", serve.unfinishedMessageMegabytes,
                 "What all connections together may hold of messages that they have not finished; 0 is no limit")
      ->capture_default_str();
}

void Describe(CLI::App& app, pg::ResetPasswordCommand& reset) {
  app.add_option("--token", reset.token, "The token in the mail")->required();
  app.add_option("--database", reset.database, "Which database, if not the one inside this user's game");
}

}  // namespace

int main(int argc, char** argv) {
  pg::ServeCommand serve;
  pg::ResetPasswordCommand reset;
  CLI::App app("The Puttergeist server");
  Describe(app, serve);
  // The subcommand is not required, which is what makes serving the default.
  CLI::App& resetPassword = *app.add_subcommand("reset-password", "Complete a password reset");
  Describe(resetPassword, reset);
  // Returns from main on --help or a mistake in the options, before either command has touched
  // anything.
  CLI11_PARSE(app, argc, argv);

  try {
    resetPassword.parsed() ? reset.Run() : serve.Run();
    return EXIT_SUCCESS;
  } catch (const std::runtime_error& error) {
    pg::LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}

/*
 * Sets up a service inside the game, with the store and the outbox in one data folder; options not
 * named here keep their defaults.
 */
#include "backend/service/service_options.h"

#include "base/files.h"

namespace pg::backend {

ServiceOptions EmbeddedServiceOptions(const std::filesystem::path& dataFolder, bool secure) {
  // Captures copies, as it is called later, on the service's thread.
  return {.openStore = [=] { return OpenSqliteStore(dataFolder / kSqliteFileName, secure); },
          .liveDataFolder = ContentFolder() / "backend",
          .gameFolder = ContentFolder(),
          .houseFolder = ContentFolder() / "house",
          .withExampleCodes = true,
          .sendMail = OutboxMailer(dataFolder / "outbox"),
          .passwordCost = secure ? PasswordCost::interactive : PasswordCost::minimal};
}

}  // namespace pg::backend

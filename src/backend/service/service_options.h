#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "backend/client/crypto.h"
#include "backend/service/mail.h"
#include "backend/service/store.h"

namespace pg::backend {

struct ServiceOptions {
  // Called on the service's own thread.
  std::function<std::unique_ptr<Store>()> openStore;
  std::filesystem::path liveDataFolder;
  std::filesystem::path gameFolder;   // The game's content, whose courses the boards and pools may name.
  std::filesystem::path houseFolder;  // Empty: no house players.
  bool withExampleCodes = false;

  Mailer sendMail;
  // Where the form lies that sets a new password. Empty: the mail explains the command line instead.
  std::string resetFormAddress;

  PasswordCost passwordCost = PasswordCost::interactive;
  // Sign-ins, resets and bonus codes per account. A network address, which many may share, gets several times that.
  // 0 is no limit.
  int attemptsPerMinute = 0;
  // What a device may listen to before it signs in, where the game itself listens to nothing.
  std::size_t listenersWithoutSignIn = 8;
  // What one account may listen to in all of its sessions, where the game listens to about six nodes on each device.
  // 0 is no limit.
  std::size_t listenersPerAccount = 256;
  // What the devices of one network address may listen to of the nodes that anyone may read, where the game listens to
  // none: a change of such a node costs its writer a message to each. 0 is no limit.
  std::size_t publicListenersPerAddress = 64;
  // Sets, removals and files of one account. A change of name, the game's largest burst, takes about 60. 0 is no limit.
  int writesPerMinute = 600;
  // Results and new matches that one player sends another. A real game sends about one a minute at most, as each
  // follows a hole. 0 is no limit.
  int sendsPerMinute = 6;
  // What the files of one account may hold in all, where the game's own come to a megabyte or two. 0 is no quota.
  std::int64_t storedBytesPerAccount = std::int64_t{16} << 20;
};

// For a service inside the game: SQLite and the mail outbox in `dataFolder`, the data that ships with the game.
// Without `secure`, commits skip the disk and passwords are hashed cheaply, which only a test may want.
ServiceOptions EmbeddedServiceOptions(const std::filesystem::path& dataFolder, bool secure = true);

}  // namespace pg::backend

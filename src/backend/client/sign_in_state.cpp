/*
 * Holds the current account, its token and the device's push token, and mirrors them in one JSON
 * file. The constructor loads the file; SignIn, a SignOut that ends a sign-in and an Update that
 * changes something rewrite it whole. There is one shared object per user id, overwritten in
 * place, so references handed out earlier show the new data.
 */
#include "backend/client/sign_in_state.h"

#include <nlohmann/json.hpp>

#include "backend/client/crypto.h"
#include "base/data_node.h"
#include "base/files.h"
#include "base/log.h"

namespace pg::backend {

SignInState::SignInState(std::filesystem::path stateFile) : file(std::move(stateFile)) {
  Load();
  // Stored with the first sign-in, before which it is of no use.
  if (pushToken.empty()) pushToken = RandomHex(16);
}

AccountRef SignInState::Find(const std::string& userId) const {
  const auto account = accounts.find(userId);
  return account == accounts.end() ? nullptr : account->second;
}

void SignInState::Update(const Account& account) {
  const auto known = accounts.find(account.UserId);
  // Unknown accounts are ignored, and equal data causes no write.
  if (known == accounts.end() || *known->second == account) return;
  *known->second = account;
  Save();
}

void SignInState::SignIn(const Account& account, std::string newToken) {
  Adopt(account, std::move(newToken));
  Save();
}

void SignInState::SignOut() {
  if (!current) return;
  // The account stays in the map, so Find still returns it. The push token stays too.
  current.reset();
  token.clear();
  Save();
}

// Does not save, so that Load can use it without writing back what it has just read.
void SignInState::Adopt(const Account& account, std::string newToken) {
  auto& object = accounts[account.UserId];
  if (!object) object = std::make_shared<Account>();
  *object = account;
  current = object;
  token = std::move(newToken);
}

void SignInState::Load() {
  const auto text = file.empty() ? std::nullopt : ReadFile(file);
  if (!text) return;
  try {
    const DataNode state = DataNode::Parse(*text, file.filename());
    pushToken = state["pushToken"].Text();
    if (const DataNode saved = state["account"]) {
      // All fields are read before Adopt runs, so one that throws leaves nobody signed in.
      Adopt({saved["id"].Text(), saved["name"].Text(), saved["email"].Text(), saved["guest"].Bool()},
            saved["token"].Text());
    }
  } catch (const DataError&) {
    // The parser's message may quote the token.
    LogWarning("The remembered sign-in is damaged");
  }
}

void SignInState::Save() const {
  if (file.empty()) return;
  nlohmann::json state{{"pushToken", pushToken}};
  if (current) {
    state["account"] = {{"id", current->UserId},
                        {"name", current->DisplayName},
                        {"email", current->Email},
                        {"guest", current->IsAnonymous},
                        {"token", token}};
  }
  // The file holds the token, hence ownerOnly. A failed write is only logged, and the state in
  // memory still applies.
  if (const auto error = WriteFileAtomically(file, state.dump(2), {.ownerOnly = true})) {
    LogError("Cannot remember the sign-in: {}", error.message());
  }
}

}  // namespace pg::backend

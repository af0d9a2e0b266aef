#pragma once

#include <string>
#include <unordered_map>

namespace pg::backend {

// Session tokens that have been found signed in, kept from one transaction to the next so that a request or a listener
// need not look its token up each time. Whatever ends a sign-in, in any process, gives the database a new stamp; a
// transaction compares it once before it trusts what is kept here.
class SignIns {
 public:
  // Forgets everything unless `stamp` is the one that the kept sign-ins were found under.
  void Check(const std::string& stamp) {
    if (stamp != current) Reset(stamp);
  }

  void Reset(const std::string& stamp) {
    owners.clear();
    current = stamp;
  }

  // The owner, or nullptr if the token has not been found signed in.
  const std::string* Find(const std::string& token) const {
    const auto found = owners.find(token);
    return found == owners.end() ? nullptr : &found->second;
  }

  const std::string& Add(const std::string& token, std::string owner) {
    if (owners.size() >= kMostKept) owners.clear();
    return owners.insert_or_assign(token, std::move(owner)).first->second;
  }

 private:
  static constexpr std::size_t kMostKept = 100'000;  // About 20 MB.

  std::string current;
  std::unordered_map<std::string, std::string> owners;  // Token -> user id.
};

}  // namespace pg::backend

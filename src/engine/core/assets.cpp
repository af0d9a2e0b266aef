/*
 * Keeps assets by type and address, makes each on its first lookup, and holds back requested loads
 * until FinishLoads runs them.
 */
#include "engine/core/assets.h"

#include <utility>

#include "base/log.h"

namespace pg {

void Assets::Insert(std::type_index type, std::string address, std::string label,
                    std::function<std::shared_ptr<void>()> make) {
  if (!entries.emplace(Key(type, address), Entry{std::move(make)}).second) {
    Fatal(fmt::format("two assets have the address \"{}\"", address));
  }
  if (!label.empty()) labels[{type, std::move(label)}].push_back(std::move(address));
}

std::shared_ptr<void> Assets::Resolve(std::type_index type, std::string_view address) {
  const auto found = entries.find({type, std::string(address)});
  if (found == entries.end()) return nullptr;
  Entry& entry = found->second;
  // Taking `make` out first means it runs at most once, even if it gives null or looks up its own
  // address.
  if (entry.make) entry.asset = std::exchange(entry.make, nullptr)();
  return entry.asset;
}

std::vector<std::string> Assets::AddressesOf(std::type_index type, std::string_view label) const {
  const auto found = labels.find({type, std::string(label)});
  return found == labels.end() ? std::vector<std::string>() : found->second;
}

void Assets::FinishLoads() {
  // The list is emptied before it runs, so a load requested by a callback waits for the next call.
  for (const auto& finish : std::exchange(requests, {})) finish();
}

}  // namespace pg

#pragma once

#include <filesystem>

namespace pg::device {

enum class ConsentState { unknown, granted, revoked };

// What the player allows, kept across restarts. House adverts use no data either way; these are the switches that an
// advert network would have to obey.
class Consent {
 public:
  explicit Consent(std::filesystem::path file);

  ConsentState AdData() const { return adData; }
  ConsentState AdNetwork() const { return adNetwork; }
  bool CollectsAdvertiserId() const { return advertiserId; }

  void SetAdData(bool granted);
  void SetAdNetwork(bool granted);
  void SetAdvertiserIdCollection(bool enabled);

 private:
  void Save() const;

  std::filesystem::path file;
  ConsentState adData = ConsentState::unknown;
  ConsentState adNetwork = ConsentState::unknown;
  bool advertiserId = false;
};

}  // namespace pg::device

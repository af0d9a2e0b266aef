#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/client/records.h"

namespace pg::backend {

struct BonusCode {
  std::string gift;
  std::vector<std::string>
      oldFoldings;  // The code as the service once folded it, under which it may have been redeemed.
};

struct PackData {
  std::string path;
  std::vector<Entry> record;
  // A window that comes round with every season, counted from its start.
  std::optional<std::pair<std::chrono::days, std::chrono::days>> seasonWindow;
};

// Seasons, offer packs and bonus codes, as docs/backend-data.md describes them.
struct LiveData {
  // Throws DataError.
  static LiveData Load(const std::filesystem::path& folder, bool withExampleCodes);

  std::chrono::days seasonLength{7};
  std::string seasonCurrency;
  std::vector<Entry> seasonRewards;
  std::vector<PackData> packs;
  std::map<std::string, std::string> pictures;  // Storage path to bytes.
  std::map<std::string, BonusCode> bonusCodes;  // By the folded code, without blanks at its ends.
};

}  // namespace pg::backend

#include "backend/service/old_folding.h"

#include <codecvt>
#include <locale>

#include "backend/client/names.h"
#include "backend/service/accounts.h"
#include "backend/service/database.h"

namespace pg::backend {
namespace {

const std::string kFolding = "folding";
const std::string kFullFolding = "full";

}  // namespace

std::string FoldCaseByCharacter(std::string_view text) {
  if (!IsValidText(text)) return std::string(text);
  static const std::locale unicode("C.UTF-8");
  std::wstring_convert<std::codecvt_utf8<wchar_t>> utf8;
  std::wstring characters = utf8.from_bytes(text.data(), text.data() + text.size());
  for (wchar_t& c : characters) c = std::tolower(c, unicode);
  return utf8.to_bytes(characters);
}

void RefoldDatabase(Database& database) {
  if (database.Record(kFolding) == kFullFolding) return;
  database.ReindexNames();
  Accounts(database).RefoldEmails();
  database.PutRecord(kFolding, kFullFolding);
}

}  // namespace pg::backend

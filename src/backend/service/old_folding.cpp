/*
 * Keeps the earlier ways of folding text, and moves a database on to today's: RefoldDatabase
 * compares the recorded name of the folding with the current one and rebuilds what is kept under
 * folded text if they differ.
 */
#include "backend/service/old_folding.h"

#include <unicode/stringoptions.h>
#include <unicode/unistr.h>

#include <codecvt>
#include <locale>

#include "backend/client/names.h"
#include "backend/service/accounts.h"
#include "backend/service/database.h"

namespace pg::backend {
namespace {

// Before full case folding there was no record; "full" was full case folding of the text as it came.
const std::string kFolding = "folding";
const std::string kNormalFolding = "nfc";

}  // namespace

std::string FoldCaseByCharacter(std::string_view text) {
  // The converter below throws on bytes that it cannot decode, so invalid text is given back
  // unfolded.
  if (!IsValidText(text)) return std::string(text);
  static const std::locale unicode("C.UTF-8");
  std::wstring_convert<std::codecvt_utf8<wchar_t>> utf8;
  std::wstring characters = utf8.from_bytes(text.data(), text.data() + text.size());
  for (wchar_t& c : characters) c = std::tolower(c, unicode);
  return utf8.to_bytes(characters);
}

std::string FoldCaseUnnormalized(std::string_view text) {
  if (!IsValidText(text)) return std::string(text);
  std::string folded;
  icu::UnicodeString::fromUTF8(text).foldCase(U_FOLD_CASE_DEFAULT).toUTF8String(folded);
  return folded;
}

void RefoldDatabase(Database& database) {
  if (database.Record(kFolding) == kNormalFolding) return;
  database.ReindexNames();
  Accounts(database).RefoldEmails();
  // Recorded after both rebuilds, so the name does not stand for work still to be done.
  database.PutRecord(kFolding, kNormalFolding);
}

}  // namespace pg::backend

#pragma once

#include <string>
#include <string_view>

namespace pg::backend {

class Database;

// How the service folded text before it used full case folding: each character on its own to lower case, so that
// "ß" stayed and "ς" differed from "σ". Only to find what a database of that time keeps.
std::string FoldCaseByCharacter(std::string_view text);

// How the service folded text before it brought text to its normal form first: full case folding of the text as it
// came, so that an accent written as a mark of its own differed from one written with its letter.
std::string FoldCaseUnnormalized(std::string_view text);

// The foldings that a database may have kept text under, from the oldest; FoldCase is today's.
inline constexpr std::string (*kOldFoldings[])(std::string_view) = {FoldCaseByCharacter, FoldCaseUnnormalized};

// Rebuilds, once for each change of the folding, what a database keeps under folded text: the spellings of names and
// the e-mail addresses.
void RefoldDatabase(Database& database);

}  // namespace pg::backend

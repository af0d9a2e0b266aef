#pragma once

#include <string>
#include <string_view>

namespace pg::backend {

class Database;

// How the service folded text before it used full case folding: each character on its own to lower case, so that
// "ß" stayed and "ς" differed from "σ". Only to find what a database of that time keeps.
std::string FoldCaseByCharacter(std::string_view text);

// Rebuilds, once, what a database keeps under folded text: the spellings of names and the e-mail addresses.
void RefoldDatabase(Database& database);

}  // namespace pg::backend

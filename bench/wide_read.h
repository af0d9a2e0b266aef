#pragma once

#include "figures.h"

namespace pg::bench {

// The slowest answer to a signed-in player while connections without a sign-in keep reading the largest board, after
// one account has written to it all that the server lets it; and what the server holds meanwhile.
Figures WideRead();

}  // namespace pg::bench

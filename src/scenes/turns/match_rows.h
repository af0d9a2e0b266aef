#pragma once

namespace pg {

class AsyncMatchMatches;

// Gives the list its three headers and its three kinds of row.
void SetMatchRows(AsyncMatchMatches& list);

}  // namespace pg

#pragma once

#include <string_view>

namespace pg {

// How deep a JSON text nests, to be asked before foreign text is parsed. The parser's own callback could tell too, but
// with one it takes quadratic time over a list of objects.
int JsonDepth(std::string_view text);

}  // namespace pg

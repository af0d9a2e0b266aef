#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pg {

// The same input always gives the same bytes.
std::string Gzip(std::string_view bytes);

// Nothing when the stream is damaged, cut short or inflates to more than `maxBytes`.
std::optional<std::string> Gunzip(std::string_view compressed, size_t maxBytes);

}  // namespace pg

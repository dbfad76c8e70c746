#pragma once

#include <string>
#include <string_view>

namespace mrkuz {

// A word of the input as an error message shows it: in quotes, bytes that
// are not printable ASCII as \xNN, and cut short when it is long.
std::string quoted(std::string_view word);

} // namespace mrkuz

#pragma once

#include <string_view>
#include <vector>

namespace mrkuz {

// Every remark the rules can put in the status bar, each once, in the order
// the rules list them: the texts that a translation of the game covers.
std::vector<std::string_view> everyRemark();

} // namespace mrkuz

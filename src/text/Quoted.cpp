#include "Quoted.h"

namespace mrkuz {

std::string quoted(std::string_view word) {
    // Enough to recognise the word by; a line of megabytes is not echoed.
    constexpr std::size_t kShown = 40;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "'";
    for (std::size_t i = 0; i < word.size() && i < kShown; ++i) {
        const auto byte = static_cast<unsigned char>(word[i]);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            out += static_cast<char>(byte);
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    if (word.size() > kShown)
        out += "...";
    return out + "'";
}

} // namespace mrkuz

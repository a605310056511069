/*
 * Takes UTF-8 text apart by whole characters from either end, telling lead bytes from continuation
 * bytes by their top two bits.
 */
#pragma once

#include <bit>
#include <string>
#include <string_view>

namespace scrap::Utf8 {

inline bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// Takes the first character off a text that is not empty.
inline char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones of the lead byte are masked off: 0xC3 0xA9 gives 0x03, then 0x03 << 6 |
    // 0x29 = 0xE9.
    char32_t code = lead & (0x7F >> std::countl_one(lead));
    for (text.remove_prefix(1); !text.empty() && IsContinuation(text.front()); text.remove_prefix(1)) {
        code = code << 6 | (text.front() & 0x3F);
    }
    return code;
}

inline void DropLast(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace scrap::Utf8

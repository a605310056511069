/*
 * Fills numbered placeholders in a pattern in one pass from left to right. `FormatList` finds each
 * placeholder and its style, `FormatOne` chooses by the argument's type, and `FormatNumber`
 * applies the digits; strings ignore a style.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <cctype>

namespace scrap {
namespace {

/// `style` is like "00" or "0.0#": zeros are digits that always show, hashes digits that may.
std::string FormatNumber(double number, std::string_view style) {
    const std::size_t point = std::min(style.find('.'), style.size());
    const std::string_view fraction = style.substr(std::min(point + 1, style.size()));
    const std::size_t decimals = fraction.size();
    // The width covers the point and a minus sign too, so "00" turns 7 into "07" and -7 into
    // "-07".
    const std::size_t width = point + (decimals > 0 ? decimals + 1 : 0) + (number < 0 ? 1 : 0);
    std::string text = fmt::format("{:0{}.{}f}", number, std::max<std::size_t>(width, 1), decimals);
    // As many trailing zeros may go as there are hashes: with "0.0#", 2.5 is first "2.50", then
    // "2.5". With "0.#", 3 becomes "3." and then loses its point.
    for (auto optional = std::ranges::count(fraction, '#'); optional > 0 && text.back() == '0'; --optional) {
        text.pop_back();
    }
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string FormatOne(const FormatArgument& argument, std::string_view style) {
    if (const auto* whole = std::get_if<int>(&argument)) return FormatNumber(*whole, style);
    if (const auto* number = std::get_if<float>(&argument)) {
        return style.empty() ? fmt::format("{:.7g}", *number) : FormatNumber(*number, style);
    }
    return std::get<std::string>(argument);
}

}  // namespace

std::string FormatList(std::string_view pattern, const std::vector<FormatArgument>& arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string_view::npos;
        // A character below '0' wraps round to a huge index, so the one check below rejects it as
        // well.
        const std::size_t index = close != std::string_view::npos ? pattern[at + 1] - '0' : arguments.size();
        if (index >= arguments.size()) {
            // Only the brace is copied, and the text after it is scanned as usual.
            text += pattern[at];
            continue;
        }
        const bool hasStyle = pattern[at + 2] == ':';
        text += FormatOne(arguments[index], hasStyle ? pattern.substr(at + 3, close - at - 3) : "");
        at = close;
    }
    return text;
}

}  // namespace scrap

#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace scrap {

using FormatArgument = std::variant<int, float, std::string>;

std::string FormatList(std::string_view pattern, const std::vector<FormatArgument>& arguments);

/// Fills an authored pattern: "{0}" is the first argument, "{1:00}" the second padded to two digits,
/// "{0:0.0}" has one decimal. Floats show at most 7 significant digits. Code uses `fmt::format`.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace scrap

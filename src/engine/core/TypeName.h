#pragma once

#include <string>
#include <typeinfo>

namespace scrap {

/// The readable name of a type with its namespace, such as "scrap::Object".
std::string FullTypeName(const std::type_info& type);

}  // namespace scrap

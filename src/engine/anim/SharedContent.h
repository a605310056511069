#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/RunLocal.h"
#include "engine/serial/Codec.h"
#include "engine/serial/Content.h"

namespace scrap {

/// The one `T` of this run for a content name or a description written in place. `build` gets the description
/// and the name, which is empty for one written in place.
template <class T, class Build>
std::shared_ptr<const T> SharedContent(const Json& source, Build build) {
    auto& known = RunLocal<std::unordered_map<std::string, std::shared_ptr<const T>>>();
    const std::string key = source.IsString() ? source.AsString() : source.Dump();
    if (const auto found = known.find(key); found != known.end()) return found->second;
    if (!source.IsString()) return known[key] = std::make_shared<T>(build(source, ""));

    const Json* description = Content::FindEntry(key);
    if (!description) throw DataError("there is no " + key);
    try {
        return known[key] = std::make_shared<T>(build(*description, key));
    } catch (const DataError& error) {
        RethrowIn(key, error);
    }
}

}  // namespace scrap

/*
 * Builds a theme from a content entry that may name another one to start from. The chain is
 * followed to its end first and merged on the way back, so the entry nearest to the requested one
 * wins. Only the merged result is read into the fields.
 */
#include "world/layout/Theme.h"

#include "engine/core/Lists.h"
#include "engine/serial/Content.h"

namespace scrap {
namespace {

constexpr int longestChain = 10;

/// The theme's fields laid over those of the one that it is "like".
Json WithBase(const std::string& name, int depth) {
    const Json* entry = Content::FindEntry("themes/" + name);
    if (!entry) throw DataError("there is no theme \"" + name + "\"");
    const Json* like = entry->Find("like");
    if (!like) return *entry;
    // Stops a circle of themes from recursing without end; it also limits honest chains.
    if (depth > longestChain) throw DataError("it is like itself");

    const std::string& base = like->AsString();
    const bool isSibling = base.find('/') == base.npos;
    // In "slum/yard", a base of "street" means "slum/street"; a base with a slash is taken whole.
    Json fields = WithBase(isSibling ? name.substr(0, name.rfind('/') + 1) + base : base, depth + 1);
    fields.Merge(*entry);
    fields.Erase("like");
    return fields;
}

}  // namespace

std::string ModelChoice::Pick(RandomStream& random) const {
    return names.empty() ? std::string() : names[random.Range(0, Count(names))];
}

void ModelChoice::Read(const Json& json, ReadContext& context) {
    ReadValue(json.IsArray() ? json : Json(Json::Array{json}), names, context);
}

void Theme::Describe(Fields<Theme>& fields) {
    FIELDS(floor, way, crossing, side, rim, shore, wayWidth, props, propCount, litter, litterCount, verge, buildings,
           buildingShare, vergeProps, vergePropCount, steps);
}

Theme Theme::Load(const std::string& name) {
    try {
        return ReadAs<Theme>(WithBase(name, 0));
    } catch (const DataError& error) {
        RethrowIn("themes/" + name, error);
    }
}

}  // namespace scrap

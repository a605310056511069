/*
 * Translates layers between their names in content and their numbers in memory. A layer's index is
 * its place in the list of names, and also its bit in a `LayerMask`.
 */
#include "engine/scene/Layer.h"

#include "engine/serial/Content.h"

namespace scrap {
namespace {

const Json::Array& Names() { return Content::Load("layers").AsArray(); }

}  // namespace

Layer Layer::Named(std::string_view name) {
    const Json::Array& names = Names();
    for (int index = 0; index < std::ssize(names); ++index) {
        if (names[index].AsString() == name) return {index};
    }
    throw DataError("\"" + std::string(name) + "\" is not a layer");
}

void Layer::Read(const Json& json, ReadContext&) { *this = Named(json.AsString()); }

Json Layer::Write(WriteMode) const { return Names().at(index); }

void LayerMask::Read(const Json& json, ReadContext&) {
    // The inner mask may take any form that this method reads, since it is read by the same
    // method.
    if (const Json* except = json.Find("except")) {
        *this = ~ReadAs<LayerMask>(*except);
    } else if (json == "all") {
        *this = {};
    } else {
        // A mask starts with all bits set, so they are cleared before names are added; an empty
        // list gives an empty mask.
        bits = 0;
        for (const Json& name : json.AsArray()) *this = *this | Only(Layer::Named(name.AsString()));
    }
}

// Writes a list of names whichever form the mask was read from.
Json LayerMask::Write(WriteMode) const {
    Json names = Json::Array{};
    for (int index = 0; index < std::ssize(Names()); ++index) {
        if (Contains({index})) names.Append(Names()[index]);
    }
    return names;
}

}  // namespace scrap

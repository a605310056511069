/*
 * Splits a line into words: first the thing itself, then optional numbers for place and turn, then
 * key=value options. An option whose key has a field of its own fills that field, and the rest
 * gather in `args`. JSON input takes the same path, either as a bare line or as an object with the
 * line under "put", whose own arguments are laid over those of the line. A `DataError` on the way
 * is rethrown together with the line.
 */
#include "world/layout/Placement.h"

#include <cctype>

#include "engine/render/model/Words.h"
#include "engine/serial/Content.h"

namespace scrap {
namespace {

// Without a slash, `rfind` gives npos, which wraps to 0 when 1 is added, so the whole path comes
// back.
std::string LastPart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

/// A number, true, false or null if it reads as one, and a text otherwise.
Json ParseSingle(const std::string& text) {
    // Failing to parse is an ordinary outcome here: it is what lets a line say key=red without
    // quotes.
    try {
        return Json::Parse(text);
    } catch (const DataError&) {
        return text;
    }
}

/// "a,b" is a list, "a," a list of one, and "a:1,b:2" a table.
Json ParseValue(const std::string& text) {
    // Bracketed text has no fallback to plain text, so a mistake inside it throws.
    if (text.starts_with('[') || text.starts_with('{')) return Json::Parse(text);
    Json::Array items;
    Json::Members counts;
    // A comma at the end adds no empty item: in "a," the next start is 2, which is the size, and
    // the loop stops with one item.
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, end - start);
        items.push_back(ParseSingle(item));
        const size_t colon = item.find(':');
        if (colon == item.npos) continue;
        const Json count = ParseSingle(item.substr(colon + 1));
        if (count.IsNumber()) counts.emplace_back(item.substr(0, colon), count);
    }
    // It is a table only if every item has a numeric count. "a:1,b" has one count for two items,
    // so it becomes the list of "a:1" and "b".
    if (!counts.empty() && counts.size() == items.size()) return counts;
    return text.find(',') == text.npos ? ParseSingle(text) : Json(items);
}

void SetOption(Placement& thing, const std::string& key, const std::string& text) {
    const Json value = ParseValue(text);
    if (key == "name") {
        // Takes the raw text, so that name=12 stays a text and does not turn into a number.
        thing.name = text;
    } else if (key == "y") {
        thing.position.y = value.AsFloat();
    } else if (key == "scale") {
        thing.scale = value.AsFloat();
    } else if (key == "clear") {
        thing.clear = value.AsFloat();
    } else if (key == "wave") {
        thing.wave = ReadAs<ThingWave>(value);
    } else if (key == "solid") {
        thing.solid = value.AsBool();
    } else {
        thing.args[key] = value;
    }
}

}  // namespace

Placement Placement::Parse(std::string_view line) {
    try {
        Words words(line);
        Placement thing;
        thing.what = words.Word();
        // An x must be followed by a z. "3 -2 90" gives x 3, z -2 and yaw 90, while the height
        // stays 0 unless y= sets it.
        if (const std::optional<float> x = words.OptionalNumber()) thing.position = {*x, 0, words.Number()};
        thing.yaw = words.OptionalNumber().value_or(0);
        while (!words.AtEnd()) {
            const std::string option = words.Word();
            const size_t equals = option.find('=');
            if (equals == option.npos) throw DataError("\"" + option + "\" is not key=value");
            SetOption(thing, option.substr(0, equals), option.substr(equals + 1));
        }
        return thing;
    } catch (const DataError& error) {
        RethrowIn(line, error);
    }
}

// An empty `what` yields the terminating null character here, which is not upper case, and so
// counts as a prefab.
bool Placement::IsModel() const { return std::isupper(static_cast<unsigned char>(LastPart(what)[0])); }

std::string Placement::ObjectName() const { return name.empty() ? LastPart(what) : name; }

std::optional<Bounds> Placement::Grounds() const {
    const std::string prefab = "prefabs/" + what;
    if (IsModel() || !Content::Exists(prefab)) return std::nullopt;
    const Json* params = Content::Load(prefab).Find("params");
    const Json* corners = params ? params->Find("grounds") : nullptr;
    if (!corners) return std::nullopt;
    Bounds grounds;
    for (const Vector3& corner : ReadAs<std::vector<Vector3>>(*corners)) {
        // The corners are turned before they are boxed, so at 45 degrees a square of 2 by 2 metres
        // claims about 2.83 each way.
        grounds.Add(position + FromEuler({0, yaw, 0}) * corner);
    }
    return grounds;
}

void Placement::Read(const Json& json, ReadContext&) {
    *this = Parse((json.IsObject() ? json.At("put") : json).AsString());
    if (!json.IsObject()) return;
    extras = json;
    extras.Erase("put");
    extras.Erase("args");
    if (const Json* more = json.Find("args")) {
        // Comes after the line was parsed, so an argument given in both places takes the object's
        // value.
        for (const auto& [key, value] : more->AsObject()) args[key] = value;
    }
}

}  // namespace scrap

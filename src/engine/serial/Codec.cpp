/*
 * Converts between JSON and the engine's basic values: numbers, vectors, rotations, colours,
 * curves, enumerations and references. The templates in the header call these functions for each
 * field, passing a context that tells content from a stored record and resolves references.
 * Reading signals bad input by throwing `DataError`, to which `RethrowIn` adds the place at each
 * level on the way out. Writing depends on the mode: records get compact or exact forms,
 * inspection gets readable ones.
 */
#include "engine/serial/Codec.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/serial/Asset.h"
#include "engine/serial/Content.h"

namespace scrap {
namespace {

constexpr const char* axisNames[] = {"x", "y", "z", "w"};

template <class Vector>
void ReadVector(const Json& json, Vector& vector, ReadContext& context) {
    // A list must have exactly one number per axis. An object may leave axes out, and those keep
    // the value they had: {"y": 5} read into (1, 2, 3) gives (1, 5, 3). A lone 2 sets every axis
    // to 2.
    if (json.IsArray() && std::ssize(json.AsArray()) != Vector::length()) {
        throw DataError(fmt::format("expected {} numbers, found {}", Vector::length(), json.Dump()));
    }
    for (int axis = 0; axis < Vector::length(); ++axis) {
        const Json* part = json.IsArray()    ? &json.AsArray()[axis]
                           : json.IsObject() ? json.Find(axisNames[axis])
                                             : &json;
        if (part) ReadValue(*part, vector[axis], context);
    }
}

template <class Vector>
Json WriteVector(const Vector& vector, WriteMode mode) {
    Json json;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        if (mode == WriteMode::Record) {
            json[axisNames[axis]] = vector[axis];
        } else {
            json.Append(vector[axis]);
        }
    }
    return json;
}

template <class Number>
bool ParseWhole(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Succeeds only if the number takes up the entire text: "12" passes, "12px" does not. The
    // latter still leaves 12 in `number`, so callers must not use it after a failure.
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

#define PLAIN_CODEC(Type, reader)                                                                  \
    void Codec<Type>::Read(const Json& json, Type& value, ReadContext&) { value = json.reader(); } \
    Json Codec<Type>::Write(const Type& value, WriteMode) { return value; }

PLAIN_CODEC(bool, AsBool)
PLAIN_CODEC(int, AsInt)
PLAIN_CODEC(std::int64_t, AsInt64)
PLAIN_CODEC(float, AsFloat)
PLAIN_CODEC(double, AsDouble)
PLAIN_CODEC(std::string, AsString)

#define VECTOR_CODEC(Type)                                                                                            \
    void Codec<Type>::Read(const Json& json, Type& value, ReadContext& context) { ReadVector(json, value, context); } \
    Json Codec<Type>::Write(const Type& value, WriteMode mode) { return WriteVector(value, mode); }

VECTOR_CODEC(Vector2)
VECTOR_CODEC(Vector2Int)
VECTOR_CODEC(Vector3)
VECTOR_CODEC(Vector4)

void Codec<Json>::Read(const Json& json, Json& value, ReadContext&) { value = json; }
Json Codec<Json>::Write(const Json& value, WriteMode) { return value; }

void Codec<Quaternion>::Read(const Json& json, Quaternion& value, ReadContext&) {
    // A lone number is an angle about `Axis::up`. It has to be caught here, as `ReadVector` would
    // spread it over all three angles.
    value = FromEuler(json.IsNumber() ? Axis::up * json.AsFloat() : ReadAs<Vector3>(json));
}

Json Codec<Quaternion>::Write(const Quaternion& value, WriteMode mode) { return WriteVector(ToEuler(value), mode); }

Color ParseColor(std::string_view text) {
    // The text is a name or hex value, optionally followed by a space and an opacity: "red 0.5"
    // gives the name "red" and the alpha 0.5. Without a space, find returns npos and the name is
    // the whole text.
    const std::string_view name = text.substr(0, text.find(' '));
    std::optional<Color> color = Color::FromHex(name);
    // Hex comes first, so a palette entry cannot redefine a text that already reads as hex. The
    // palette file is optional, and its entries must be hex themselves, not names of other
    // entries.
    if (!color && Content::Exists("palette")) {
        if (const Json* entry = Content::Load("palette").Find(name)) color = Color::FromHex(entry->AsString());
    }
    // `name` differs from `text` only when a space follows it. What comes after that space must
    // then be a number to its last character, so "red " and "red 0.5x" both fail.
    if (!color || (name != text && !ParseWhole(text.substr(name.size() + 1), color->a))) {
        throw DataError(fmt::format("\"{}\" is not a colour", text));
    }
    return *color;
}

void Codec<Color>::Read(const Json& json, Color& value, ReadContext&) {
    if (json.IsString()) {
        value = ParseColor(json.AsString());
        return;
    }
    // Three parts get an alpha of 1. `AsArray` throws for anything but a list, so the object and
    // single-number forms of vectors are not accepted for colours.
    const Vector4 parts = json.AsArray().size() == 3 ? Vector4(ReadAs<Vector3>(json), 1) : ReadAs<Vector4>(json);
    value = {parts.x, parts.y, parts.z, parts.w};
}

Json Codec<Color>::Write(const Color& value, WriteMode) { return value.ToHex(); }

void Codec<Curve>::Read(const Json& json, Curve& value, ReadContext& context) {
    ReadValue(json, value.keys, context);
    // Keys with equal times pass, which allows a jump in the curve's data. The check runs after
    // the assignment, so `value` holds the unsorted keys when this throws.
    if (!std::ranges::is_sorted(value.keys, {}, [](Vector2 key) { return key.x; })) {
        throw DataError("the keys are not in order of time");
    }
}

Json Codec<Curve>::Write(const Curve& value, WriteMode mode) { return WriteValue(value.keys, mode); }

int ReadEnum(const Json& json, const EnumInfo& info, const ReadContext& context) {
    // A record's number is taken as it stands, even if no member has it. Content may use a number
    // too, but it must belong to a member.
    if (json.IsNumber() && context.IsRecord()) return json.AsInt();
    const EnumInfo::Member* member = json.IsNumber() ? info.Find(json.AsInt()) : info.Find(json.AsString());
    if (!member) throw DataError(fmt::format("{} is not a {}", json.Dump(), info.name));
    return member->value;
}

Json WriteEnum(int value, const EnumInfo& info, WriteMode mode) {
    // Even inspection falls back to the number when no member has this value, so writing never
    // fails.
    const EnumInfo::Member* member = mode == WriteMode::Inspect ? info.Find(value) : nullptr;
    return member ? Json(member->name) : Json(value);
}

std::vector<Tracked*> ReadContext::Resolve(const Json& reference, const WantedType&) {
    // An object in place of a name becomes a new asset that lives as long as the origin, or for
    // the run when there is none.
    if (reference.IsObject()) return {&Assets::Create(reference, Origin())};
    if (!reference.AsString().starts_with('@')) {
        throw DataError(fmt::format("{} is not a data asset, and no scene is at hand", reference.Dump()));
    }
    return {&Assets::Load(reference.AsString().substr(1))};
}

std::vector<Tracked*> ResolveMany(const Json& references, const WantedType& wanted, ReadContext& context) {
    // Null yields one null target rather than none, so `ResolveOne` returns null instead of
    // throwing. It is tested before the record check, so a record may hold an empty reference.
    if (references.IsNull()) return {nullptr};
    if (context.IsRecord()) throw DataError("a record cannot refer to anything");
    std::vector<Tracked*> targets;
    if (references.IsArray()) {
        for (const Json& reference : references.AsArray()) {
            // Nested lists are flattened in order. The inner call has already checked the types,
            // and a null inside a list stays as a null entry.
            const std::vector<Tracked*> more = ResolveMany(reference, wanted, context);
            targets.insert(targets.end(), more.begin(), more.end());
        }
        return targets;
    }
    targets = context.Resolve(references, wanted);
    for (Tracked* target : targets) {
        if (!wanted.accepts(*target)) {
            throw DataError(fmt::format("{} is not a {}", references.Dump(), FullTypeName(wanted.type)));
        }
    }
    return targets;
}

Tracked* ResolveOne(const Json& reference, const WantedType& wanted, ReadContext& context) {
    const std::vector<Tracked*> targets = ResolveMany(reference, wanted, context);
    if (targets.empty()) throw DataError(fmt::format("{} holds no {}", reference.Dump(), FullTypeName(wanted.type)));
    // When a pattern matches several things, the first one is taken.
    return targets.front();
}

Json WriteReference(const Tracked* target) {
    if (!target) return {};
    if (const auto* object = dynamic_cast<const Object*>(target)) return object->Path();
    // A component is written as its object's path, so the text alone does not tell the two apart.
    if (const auto* component = dynamic_cast<const Component*>(target)) return component->GetObject().Path();
    if (const auto* asset = dynamic_cast<const Asset*>(target)) return asset->Name();
    return FullTypeName(typeid(*target));
}

void RethrowIn(std::string_view place, const DataError& error) {
    throw DataError(fmt::format("{}: {}", place, error.what()));
}

Json KeyFromName(const std::string& name, bool isText) {
    int number = 0;
    // "12" becomes the number 12, while "12a" and numbers too large for an int stay texts. With
    // `isText`, "12" stays a text as well, since a string key could not be read from a number.
    return !isText && ParseWhole(name, number) ? Json(number) : Json(name);
}

// A text is used as it is because `Dump` would put quotes around it.
std::string NameFromKey(const Json& key) { return key.IsString() ? key.AsString() : key.Dump(); }

}  // namespace scrap

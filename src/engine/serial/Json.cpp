/*
 * Implements a JSON value as a variant, with checked access, editing, merging and output as text.
 * The As functions throw a `DataError` that quotes the value found, and the Edit functions build
 * on them, first turning a null into an empty container. That is how a default value grows into a
 * list or object on its first `Append` or index. Integers and reals are stored apart but convert
 * to each other where nothing is lost.
 */
#include "engine/serial/Json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace scrap {
namespace {

[[noreturn]] void ThrowExpected(std::string_view kind, const Json& found) {
    // Keeps a message short when the value is a whole file.
    constexpr std::size_t longestQuote = 60;
    throw DataError(fmt::format("expected {}, found {}", kind, found.Dump().substr(0, longestQuote)));
}

/// The double that prints as the float does: 0.1f becomes 0.1, not 0.10000000149.
double WidenByDigits(float number) {
    char digits[32];
    // Without a precision, to_chars writes the fewest digits that read back as the same float. It
    // adds no terminator, so `end` bounds the text.
    const char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    double wide = 0;
    std::from_chars(digits, end, wide);
    return wide;
}

class Writer {
public:
    explicit Writer(bool indent) : indented(indent) {}

    void Write(const Json& json) {
        if (json.IsNull()) {
            text += "null";
        } else if (json.IsBool()) {
            text += json.AsBool() ? "true" : "false";
        } else if (json.IsInteger()) {
            text += std::to_string(json.AsInt64());
        } else if (json.IsNumber()) {
            WriteReal(json.AsDouble());
        } else if (json.IsString()) {
            WriteString(json.AsString());
        } else if (json.IsArray()) {
            WriteAll(json.AsArray(), '[', ']');
        } else {
            WriteAll(json.AsObject(), '{', '}');
        }
    }

    std::string text;

private:
    void Write(const Json::Members::value_type& member) {
        WriteString(member.first);
        text += indented ? ": " : ":";
        Write(member.second);
    }

    template <class Items>
    void WriteAll(const Items& items, char open, char close) {
        text += open;
        ++depth;
        for (const auto& item : items) {
            // No comma goes before the first item, which is recognised by its address, so the loop
            // must bind items by reference.
            if (&item != &items.front()) text += ',';
            BreakLine();
            Write(item);
        }
        --depth;
        // The depth has already dropped, so the closing bracket lines up with the line that opened
        // it. An empty container stays on one line as [] or {}.
        if (!items.empty()) BreakLine();
        text += close;
    }

    void WriteReal(double number) {
        // JSON has no infinity or NaN, so these are written as 0.0.
        const std::string digits = fmt::format("{}", std::isfinite(number) ? number : 0.0);
        text += digits;
        // 2.0 formats as "2" and gets ".0" so that it still looks like a real and not an integer.
        // "1e+20" is left alone.
        if (digits.find_first_of(".e") == std::string::npos) text += ".0";
    }

    void WriteString(const std::string& string) {
        text += '"';
        for (const char c : string) {
            if (c == '"' || c == '\\') {
                text += {'\\', c};
            } else if (c == '\n') {
                text += "\\n";
            } else if (static_cast<unsigned char>(c) < ' ') {
                text += fmt::format("\\u{:04x}", static_cast<int>(c));
            } else {
                text += c;
            }
        }
        text += '"';
    }

    void BreakLine() {
        if (indented) text.append("\n").append(4 * depth, ' ');
    }

    bool indented;
    std::size_t depth = 0;
};

}  // namespace

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(int number) : value(std::int64_t{number}) {}
Json::Json(std::int64_t number) : value(number) {}
Json::Json(float number) : value(WidenByDigits(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Members members) : value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

// By way of a copy, since `other` may be a part of this value.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

bool Json::operator==(const Json& other) const {
    // 1 equals 1.0. The variant's own comparison would call them different, as it compares the
    // stored kinds first.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return value == other.value;
}

std::string Json::Dump(bool indented) const {
    Writer writer(indented);
    writer.Write(*this);
    // A member of a local is not moved on return by itself, so without this the text would be
    // copied.
    return std::move(writer.text);
}

bool Json::AsBool() const {
    if (!IsBool()) ThrowExpected("true or false", *this);
    return std::get<bool>(value);
}

std::int64_t Json::AsInt64() const {
    if (IsInteger()) return std::get<std::int64_t>(value);
    // Just below 2^53, up to which a double holds every whole number exactly.
    constexpr double largestExact = 9e15;
    const double number = AsDouble();
    // 3.0 passes as 3, and 3.5 throws. NaN fails the first test because it never equals itself,
    // and infinity fails the second.
    if (number != std::trunc(number) || std::abs(number) > largestExact) ThrowExpected("a whole number", *this);
    return static_cast<std::int64_t>(number);
}

int Json::AsInt() const {
    const std::int64_t number = AsInt64();
    // 3000000000 throws here instead of wrapping to a negative number.
    if (!std::in_range<int>(number)) ThrowExpected("a 32-bit number", *this);
    return static_cast<int>(number);
}

double Json::AsDouble() const {
    if (!IsNumber()) ThrowExpected("a number", *this);
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(value)) : std::get<double>(value);
}

float Json::AsFloat() const {
    const auto number = static_cast<float>(AsDouble());
    // A finite double such as 1e300 is beyond a float's range and is refused rather than passed on
    // as infinity.
    if (!std::isfinite(number)) ThrowExpected("a 32-bit number", *this);
    return number;
}

const std::string& Json::AsString() const {
    if (!IsString()) ThrowExpected("a text", *this);
    return std::get<std::string>(value);
}

const Json::Array& Json::AsArray() const {
    if (!IsArray()) ThrowExpected("a list", *this);
    return std::get<Array>(value);
}

const Json::Members& Json::AsObject() const {
    if (!IsObject()) ThrowExpected("an object", *this);
    return std::get<Members>(value);
}

Json::Array& Json::EditArray() {
    if (IsNull()) value = Array{};
    // Throws if the value is neither null nor a list. Casting const away is sound because this
    // value itself is not const.
    return const_cast<Array&>(AsArray());
}

Json::Members& Json::EditObject() {
    if (IsNull()) value = Members{};
    return const_cast<Members&>(AsObject());
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, member] : AsObject()) {
        // The search is linear, and the first of any duplicate names wins.
        if (name == key) return &member;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::At(std::string_view key) const {
    const Json* member = Find(key);
    // A value that is no object ends up here too, since `Find` returns null for it.
    if (!member) ThrowExpected(fmt::format("an object with \"{}\"", key), *this);
    return *member;
}

Json& Json::operator[](std::string_view key) {
    Json* member = Find(key);
    // A missing member is added as null at the end. On a null value this creates the object, and
    // on any other kind it throws.
    return member ? *member : EditObject().emplace_back(key, Json()).second;
}

void Json::Erase(std::string_view key) {
    // Removes duplicates of the name as well. A null value becomes an empty object even though
    // there is nothing to erase.
    std::erase_if(EditObject(), [key](const auto& member) { return member.first == key; });
}

void Json::Append(Json item) { EditArray().push_back(std::move(item)); }

void Json::Merge(const Json& patch) {
    // Follows the rules of JSON Merge Patch: objects merge member by member, null deletes, and
    // anything else, lists included, replaces the old value whole. {"a": 1, "b": 2} patched with
    // {"a": null, "c": 3} gives {"b": 2, "c": 3}.
    if (!patch.IsObject()) {
        *this = patch;
        return;
    }
    // An object patch discards an old value that is not an object. This also serves members that
    // the index below has just added as null, so nulls nested in a new object are dropped and not
    // stored.
    if (!IsObject()) value = Members{};
    for (const auto& [name, member] : patch.AsObject()) {
        if (member.IsNull()) {
            Erase(name);
        } else {
            (*this)[name].Merge(member);
        }
    }
}

}  // namespace scrap

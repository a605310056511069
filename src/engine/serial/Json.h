#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace scrap {

/// Text that is not JSON, or a value that is not what its reader expects.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value. Members keep their order and 64-bit integers stay exact.
/// The `As...` readers throw `DataError` for a value of another kind.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool flag);
    Json(int number);
    Json(std::int64_t number);
    Json(float number);
    Json(double number);
    Json(const char* text);
    Json(std::string text);
    Json(Array items);
    Json(Members members);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json Parse(std::string_view text);
    /// Compact, or indented by four spaces.
    std::string Dump(bool indented = false) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Members>(value); }

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsObject() const;
    /// For changing: a null value becomes an empty list or object first.
    Array& EditArray();
    Members& EditObject();

    /// The member, or null when there is none or this is not an object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// The member; throws when there is none.
    const Json& At(std::string_view key) const;
    /// The member, added when missing.
    Json& operator[](std::string_view key);
    void Erase(std::string_view key);
    void Append(Json item);

    /// Overwrites with `patch`: objects merge member by member, a null member removes, the rest replaces.
    void Merge(const Json& patch);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value;
};

}  // namespace scrap

#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Table.h"
#include "engine/serial/Json.h"

namespace scrap {

/// Records write enumerations as numbers and vectors as objects; inspection writes names and lists.
enum class WriteMode { Record, Inspect };

/// The kind of thing that a reference field wants.
struct WantedType {
    const std::type_info& type;
    bool (*accepts)(Tracked&);
};

/// Where a value is read from. This base reads content that can refer to data assets only.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// Content is read strictly (an unknown field is a mistake); a stored record is not.
    virtual bool IsRecord() const { return false; }
    /// The things that a reference names: one, or any number for a pattern. Throws `DataError`.
    virtual std::vector<Tracked*> Resolve(const Json& reference, const WantedType& wanted);
    /// The object whose component is being read, if any.
    virtual Tracked* Origin() const { return nullptr; }
};

/// How a `T` is read from and written to JSON. `Read` throws `DataError`.
template <class T>
struct Codec;

template <class T>
void ReadValue(const Json& json, T& value, ReadContext& context) {
    Codec<T>::Read(json, value, context);
}

template <class T>
Json WriteValue(const T& value, WriteMode mode) {
    return Codec<T>::Write(value, mode);
}

/// Reads a piece of content that refers to no scene object.
template <class T>
T ReadAs(const Json& json) {
    T value{};
    ReadContext context;
    ReadValue(json, value, context);
    return value;
}

/// The easy way to a JSON form of one's own: members `Read(json, context)` and `Write(mode)`.
template <class T>
concept SelfCoded = requires(T& value, const Json& json, ReadContext& context) {
    value.Read(json, context);
};

template <SelfCoded T>
struct Codec<T> {
    static void Read(const Json& json, T& value, ReadContext& context) { value.Read(json, context); }
    static Json Write(const T& value, WriteMode mode) { return value.Write(mode); }
};

#define DECLARE_CODEC(Type)                                                    \
    template <>                                                                \
    struct Codec<Type> {                                                       \
        static void Read(const Json& json, Type& value, ReadContext& context); \
        static Json Write(const Type& value, WriteMode mode);                  \
    }

DECLARE_CODEC(bool);
DECLARE_CODEC(int);
DECLARE_CODEC(std::int64_t);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Json);
// Vectors are lists, {"x":..} objects, or one number for all axes. Rotations are Euler angles.
DECLARE_CODEC(Vector2);
DECLARE_CODEC(Vector2Int);
DECLARE_CODEC(Vector3);
DECLARE_CODEC(Vector4);
DECLARE_CODEC(Quaternion);
DECLARE_CODEC(Color);
DECLARE_CODEC(Curve);

/// A colour as content writes it: see `Color`. Throws `DataError`.
Color ParseColor(std::string_view text);

int ReadEnum(const Json& json, const EnumInfo& info, const ReadContext& context);
Json WriteEnum(int value, const EnumInfo& info, WriteMode mode);
/// The path of an object or component, the name of an asset, or null.
Json WriteReference(const Tracked* target);
Tracked* ResolveOne(const Json& reference, const WantedType& wanted, ReadContext& context);
/// Throws `error` again with the name of the field or entry that it arose in.
[[noreturn]] void RethrowIn(std::string_view place, const DataError& error);

template <NamedEnum E>
struct Codec<E> {
    static void Read(const Json& json, E& value, ReadContext& context) {
        value = static_cast<E>(ReadEnum(json, EnumInfoOf(value), context));
    }
    static Json Write(E value, WriteMode mode) { return WriteEnum(static_cast<int>(value), EnumInfoOf(value), mode); }
};

template <class T>
WantedType Wanted() {
    return {typeid(T), [](Tracked& thing) { return dynamic_cast<T*>(&thing) != nullptr; }};
}

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& value, ReadContext& context) {
        value = dynamic_cast<T*>(ResolveOne(json, Wanted<T>(), context));
    }
    static Json Write(const Ref<T>& value, WriteMode) {
        return WriteReference(dynamic_cast<const Tracked*>(value.Get()));
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& list, ReadContext& context) {
        const Json::Array& items = json.AsArray();
        list.clear();
        for (const Json& item : items) {
            try {
                ReadValue(item, list.emplace_back(), context);
            } catch (const DataError& error) {
                RethrowIn(std::to_string(list.size() - 1), error);
            }
        }
    }
    static Json Write(const std::vector<T>& list, WriteMode mode) {
        Json json = Json::Array{};
        for (const T& item : list) json.Append(WriteValue(item, mode));
        return json;
    }
};

/// Resolves a reference, a pattern, or a list of either.
std::vector<Tracked*> ResolveMany(const Json& references, const WantedType& wanted, ReadContext& context);

template <class T>
struct Codec<std::vector<Ref<T>>> {
    static void Read(const Json& json, std::vector<Ref<T>>& list, ReadContext& context) {
        list.clear();
        for (Tracked* target : ResolveMany(json, Wanted<T>(), context)) list.emplace_back(dynamic_cast<T*>(target));
    }
    static Json Write(const std::vector<Ref<T>>& list, WriteMode mode) {
        Json json = Json::Array{};
        for (const Ref<T>& item : list) json.Append(WriteValue(item, mode));
        return json;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, ReadContext& context) {
        value.reset();
        if (!json.IsNull()) ReadValue(json, value.emplace(), context);
    }
    static Json Write(const std::optional<T>& value, WriteMode mode) {
        return value ? WriteValue(*value, mode) : Json();
    }
};

/// A member name as a table's key: a number when it reads as one and the key is not a text.
Json KeyFromName(const std::string& name, bool isText);
std::string NameFromKey(const Json& key);

/// A table is a JSON object whose member names are the keys.
template <class Key, class Value>
struct Codec<Table<Key, Value>> {
    static void Read(const Json& json, Table<Key, Value>& table, ReadContext& context) {
        const Json::Members& members = json.AsObject();
        table.Clear();
        for (const auto& [name, item] : members) {
            try {
                Key key{};
                ReadValue(KeyFromName(name, std::is_same_v<Key, std::string>), key, context);
                ReadValue(item, table[key], context);
            } catch (const DataError& error) {
                RethrowIn(name, error);
            }
        }
    }
    static Json Write(const Table<Key, Value>& table, WriteMode mode) {
        Json json = Json::Members{};
        for (const auto& [key, item] : table) json[NameFromKey(WriteValue(key, mode))] = WriteValue(item, mode);
        return json;
    }
};

}  // namespace scrap

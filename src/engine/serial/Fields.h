#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/serial/Codec.h"

// Inside `static void Describe(Fields<T>& fields)`:

/// The fields that content and records hold, in order. A record type lists nothing else.
#define FIELDS(...) SCRAP_FOR_EACH(SCRAP_FIELD, __VA_ARGS__)
/// Run-time fields or getters that only inspection shows (playtest's `get`).
#define INSPECT(...) SCRAP_FOR_EACH(SCRAP_INSPECT, __VA_ARGS__)
/// Operations that a `SceneEvent` may call; each takes no argument or one.
#define ACTIONS(...) SCRAP_FOR_EACH(SCRAP_ACTION, __VA_ARGS__)

#define SCRAP_MEMBER(name) &std::remove_reference_t<decltype(fields)>::Owner::name
#define SCRAP_FIELD(name) fields.template Add<SCRAP_MEMBER(name)>(#name);
#define SCRAP_INSPECT(name) fields.template Inspect<SCRAP_MEMBER(name)>(#name);
#define SCRAP_ACTION(name) fields.template AddAction<SCRAP_MEMBER(name)>(#name);

// clang-format off
#define SCRAP_PARENS ()
#define SCRAP_EXPAND(...) SCRAP_EXPAND2(SCRAP_EXPAND2(SCRAP_EXPAND2(SCRAP_EXPAND2(__VA_ARGS__))))
#define SCRAP_EXPAND2(...) SCRAP_EXPAND1(SCRAP_EXPAND1(SCRAP_EXPAND1(SCRAP_EXPAND1(__VA_ARGS__))))
#define SCRAP_EXPAND1(...) SCRAP_EXPAND0(SCRAP_EXPAND0(SCRAP_EXPAND0(__VA_ARGS__)))
#define SCRAP_EXPAND0(...) __VA_ARGS__
#define SCRAP_FOR_EACH(macro, ...) SCRAP_EXPAND(SCRAP_EACH(macro, __VA_ARGS__))
#define SCRAP_EACH(macro, first, ...) macro(first) __VA_OPT__(SCRAP_EACH_AGAIN SCRAP_PARENS(macro, __VA_ARGS__))
#define SCRAP_EACH_AGAIN() SCRAP_EACH
// clang-format on

namespace scrap {

/// The field list of one type, with the type erased. It serves loading, records and inspection.
class FieldList {
public:
    /// Overwrites the fields that `json` holds. Content may hold no others; a record's are ignored.
    void Read(const Json& json, void* instance, ReadContext& context) const;
    Json Write(const void* instance, WriteMode mode) const;

    bool HasAction(std::string_view name) const;
    void CallAction(std::string_view name, void* instance, const Json& argument, ReadContext& context) const;

protected:
    struct Field {
        const char* name;
        /// Null for a field that is only inspected.
        void (*read)(const Json&, void*, ReadContext&);
        Json (*write)(const void*, WriteMode);
    };
    struct Operation {
        const char* name;
        void (*call)(void*, const Json&, ReadContext&);
    };
    struct Parent {
        const FieldList* list;
        void* (*upcast)(void*);
    };

    void Push(Field field);
    void Push(Operation operation);
    void Push(Parent parent);

private:
    bool ReadField(std::string_view name, const Json& json, void* instance, ReadContext& context) const;

    std::vector<Parent> parents;
    std::vector<Field> fields;
    std::vector<Operation> operations;
};

template <class T>
class Fields;

/// A type with a `Describe` of its own.
template <class T>
concept Described = requires(Fields<T>& fields) {
    T::Describe(fields);
};

/// The class whose `Describe` serves `T`: itself, or the base that it inherits one from.
template <class Owner>
Owner* DescribedBy(void (*)(Fields<Owner>&));

template <class T>
const FieldList& FieldsOf() {
    static const Fields<T> list = [] {
        Fields<T> fields;
        if constexpr (Described<T>) {
            T::Describe(fields);
        } else if constexpr (requires { DescribedBy(&T::Describe); }) {
            fields.template Base<std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>>();
        }
        return fields;
    }();
    return list;
}

/// What `Describe` fills:
///     void TimedDoor::Describe(Fields<TimedDoor>& fields) {
///         fields.Base<Door>();
///         FIELDS(zone, leaf, holdTime);
///         ACTIONS(Open);
///     }
/// A class that adds nothing to its base needs no `Describe`.
template <class T>
class Fields : public FieldList {
public:
    using Owner = T;

    template <class BaseType>
    void Base() {
        Push(Parent{&FieldsOf<BaseType>(),
                    [](void* instance) -> void* { return static_cast<BaseType*>(static_cast<T*>(instance)); }});
    }

    /// A field under a name of its own; `FIELDS` is this with the member's name.
    template <auto member>
    void Add(const char* name) {
        Push(Field{name, &ReadMember<member>, &WriteMember<member>});
    }

    template <auto member>
    void Inspect(const char* name) {
        Push(Field{name, nullptr, &WriteMember<member>});
    }

    template <auto method>
    void AddAction(const char* name) {
        Push(Operation{name, [](void* instance, const Json& argument, ReadContext& context) {
                           Call(*static_cast<T*>(instance), method, argument, context);
                       }});
    }

private:
    template <auto member>
    static void ReadMember(const Json& json, void* instance, ReadContext& context) {
        ReadValue(json, static_cast<T*>(instance)->*member, context);
    }

    template <auto member>
    static Json WriteMember(const void* instance, WriteMode mode) {
        return WriteValue(std::invoke(member, *static_cast<const T*>(instance)), mode);
    }

    template <class Result, class Class>
    static void Call(T& instance, Result (Class::*method)(), const Json&, ReadContext&) {
        (instance.*method)();
    }

    template <class Result, class Class, class Argument>
    static void Call(T& instance, Result (Class::*method)(Argument), const Json& json, ReadContext& context) {
        std::remove_cvref_t<Argument> argument{};
        ReadValue(json, argument, context);
        (instance.*method)(argument);
    }
};

/// A described structure is a JSON object, unless it has a `Read` of its own for a shorter form.
template <class T>
requires(Described<T> && !SelfCoded<T>) struct Codec<T> {
    static void Read(const Json& json, T& value, ReadContext& context) { FieldsOf<T>().Read(json, &value, context); }
    static Json Write(const T& value, WriteMode mode) { return FieldsOf<T>().Write(&value, mode); }
};

}  // namespace scrap

#pragma once

#include <string>
#include <string_view>

#include "engine/serial/Fields.h"

/// Records: the described fields of a value as JSON text, for the store and the remote configuration.
namespace scrap::Record {

/// Reads leniently: unknown fields are ignored and unknown enumeration numbers are kept.
struct Context : ReadContext {
    bool IsRecord() const override { return true; }
};

template <class T>
std::string Write(const T& record, bool indented = false) {
    return WriteValue(record, WriteMode::Record).Dump(indented);
}

/// Overwrites the fields that `text` holds; lists are replaced whole and an empty text changes nothing.
/// Throws `DataError` for unreadable text, and has then changed nothing.
template <class T>
void Overwrite(std::string_view text, T& record) {
    if (text.empty()) return;
    const Json json = Json::Parse(text);
    Context context;
    T rehearsal{};
    ReadValue(json, rehearsal, context);
    ReadValue(json, record, context);
}

}  // namespace scrap::Record

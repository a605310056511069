#pragma once

#include <string>

#include "engine/serial/Fields.h"

namespace scrap {

class Object;

/// For components that keep a record of their own. Content sets the identifier, which is the record's key;
/// `fields.Base<IGetUniqueId>()` describes it.
class IGetUniqueId {
public:
    static void Describe(Fields<IGetUniqueId>& fields);

    virtual ~IGetUniqueId() = default;

    Object& ThisObject() const;
    const std::string& UniqueIdentificator() const { return uniqueIdentificator; }
    void SetUniqueIdentificator(std::string value) { uniqueIdentificator = std::move(value); }

protected:
    std::string uniqueIdentificator;
};

}  // namespace scrap

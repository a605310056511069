/*
 * Describes the identifier and leads from this interface to the object that carries it.
 */
#include "framework/save/IGetUniqueId.h"

#include "engine/scene/Component.h"

namespace scrap {

void IGetUniqueId::Describe(Fields<IGetUniqueId>& fields) { FIELDS(uniqueIdentificator); }

// The implementing class must also derive from Component, or the cast throws `std::bad_cast`.
Object& IGetUniqueId::ThisObject() const { return dynamic_cast<const Component&>(*this).GetObject(); }

}  // namespace scrap

#pragma once

#include <string>

#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"
#include "framework/registry/ISingletonObject.h"

namespace scrap {

/// The tuning of all trash cans, which the remote configuration can overwrite.
class TrashCanData : public Asset, public ISingletonObject {
public:
    static void Describe(Fields<TrashCanData>& fields);

    void OnSingletonCreate() override;
    /// For authors: this asset in the form of the remote text.
    std::string GetJson() const;

    /// The quiet time after the last hit before a can starts to refill.
    float trashRegenerationTime = 8;
};

}  // namespace scrap

#pragma once

#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"
#include "framework/registry/ISingletonObject.h"
#include "player/body/BandType.h"

namespace scrap {

/// Which bands attack which.
class BandData : public Asset, public ISingletonObject {
public:
    using BandType = scrap::BandType;

    static void Describe(Fields<BandData>& fields);

    /// Whether `band1` attacks `band2`; what `band2` thinks of it does not matter.
    bool IsEnemy(BandType band1, BandType band2) const;

private:
    Table<BandType, std::vector<BandType>> bandEnemes;
};

}  // namespace scrap

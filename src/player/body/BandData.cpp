/*
 * Answers which bands a given band attacks, from a table in the asset.
 */
#include "player/body/BandData.h"

#include "engine/core/Lists.h"
#include "engine/serial/TypeRegistry.h"

namespace scrap {

REGISTER_TYPE(BandData);

void BandData::Describe(Fields<BandData>& fields) { FIELDS(bandEnemes); }

bool BandData::IsEnemy(BandType band1, BandType band2) const {
    // A band without an entry has no enemies.
    const std::vector<BandType>* enemies = bandEnemes.Find(band1);
    return enemies && Contains(*enemies, band2);
}

}  // namespace scrap

/*
 * Finds the model of an outfit piece by a name built from its skin and cloth types.
 */
#include "characters/outfits/AllPlayerClothData.h"

#include "engine/core/Lists.h"
#include "engine/serial/TypeRegistry.h"

namespace scrap {

REGISTER_TYPE(AllPlayerClothData);

void AllPlayerClothData::Describe(Fields<AllPlayerClothData>& fields) { FIELDS(outfitPlayerModel); }

Model AllPlayerClothData::GetCloth(SkinType skinType, ClothType clothType) const {
    // For Biker and Hat the name is the file followed by "/Biker_Hat". A name that the file does
    // not list gives an empty model.
    const std::string name = outfitPlayerModel + "/" + NameOf(skinType) + "_" + NameOf(clothType);
    return Contains(Model::Names(name), name) ? Model(name) : Model();
}

}  // namespace scrap

#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Model.h"
#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"
#include "framework/registry/ISingletonObject.h"

namespace scrap {

NAMED_ENUM(SkinType, Player1, Biker, Hippi, Indian, Punk, Aboba, Enjoyer, Fairy, ElCapitano, Boss_Kitten, Boss_Worm,
           Boss_Chicken, Boss_Tortie);
NAMED_ENUM(ClothType, Hat, Top_outfit, Pants, Boots);

/// The outfit pieces of every skin set.
class AllPlayerClothData : public Asset, public ISingletonObject {
public:
    using SkinType = scrap::SkinType;
    using ClothType = scrap::ClothType;

    static void Describe(Fields<AllPlayerClothData>& fields);

    /// No model for a piece that the set lacks.
    Model GetCloth(SkinType skinType, ClothType clothType) const;

private:
    /// The file of models that holds all pieces, each named SKIN_PIECE.
    std::string outfitPlayerModel;
};

}  // namespace scrap

#pragma once

#include "characters/outfits/AllPlayerClothData.h"
#include "economy/drops/LeapingPickup.h"

namespace scrap {

class MeshRenderer;

/// A piece that somebody wears and can lose.
struct DropClothData {
    static void Describe(Fields<DropClothData>& fields);
    bool operator==(const DropClothData&) const = default;

    Ref<Object> meshInBody;
    ClothType clothType = ClothType::Hat;
    SkinType skinType = SkinType::Player1;
};

/// An outfit piece on the ground. The player wears it once it has reached him.
class DropClothItem : public LeapingPickup {
public:
    using LeapingPickup::FlyTo;

    static void Describe(Fields<DropClothItem>& fields);

    /// Shows the piece, and leaves the pickup closed.
    void Initialization(const DropClothData& piece);

private:
    void SpawnModel();
    void OnReachPlayer() override;

    Vector3 modelSpawnOffset{0};
    Ref<MeshRenderer> modelRenderer;
    DropClothData dropSkinData;
};

}  // namespace scrap

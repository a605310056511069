#pragma once

#include <functional>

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

    /// Shows the piece, and leaves the pickup closed. `onWorn` runs once the player wears it.
    void Initialization(const DropClothData& piece, std::function<void()> onWorn = {});

private:
    void SpawnModel();
    void OnReachPlayer() override;

    Vector3 modelSpawnOffset{0};
    Ref<MeshRenderer> modelRenderer;
    DropClothData dropSkinData;
    std::function<void()> onWorn;
};

}  // namespace scrap

#pragma once

#include "characters/ai/AICharacterController.h"
#include "characters/outfits/DropClothItem.h"
#include "framework/save/IGetUniqueId.h"

namespace scrap {

class DropClothController;

/// The way by which a stripped character leaves. Its children mark the route.
class NuckedClothEnemyRunPath : public Component {
public:
    /// Fixes the route in the world, level with this object.
    void Initialization();
    const std::vector<Vector3>& GetPath() const { return runPath; }

private:
    std::vector<Vector3> runPath;
};

/// A character who offers a piece of its outfit each time it is beaten, and runs off for good when none is left.
class AiCharacterClothController : public AICharacterController, public IGetUniqueId {
public:
    using DropClothData = scrap::DropClothData;

    static void Describe(Fields<AiCharacterClothController>& fields);

    void Initialization() override;

    /// Offers a random worn piece; false when none is left.
    bool DropCloth();
    /// Starts the escape if it is stripped and alive, and says whether it did.
    bool NackedRun();
    void NackedRunAnimation() { StartRoutine(Escape()); }

    void Save() const;
    void Load();

    Event<> OnNackedEnterInLookArea;

private:
    struct SaveData;

    void SetLoadedData(const SaveData& data);
    static void Piece_OnWorn(Ref<AiCharacterClothController> wearer, const std::string& key, DropClothData piece);
    void LookArea_OnEnter(InteractableObjectMarkerBase& marker);
    Routine Escape();

    std::vector<DropClothData> allDropCloth;
    /// Dug up, but not yet picked up: the record keeps them until the player wears them.
    std::vector<DropClothData> droppedCloth;
    Ref<DropClothController> dropClothController;
    Ref<NuckedClothEnemyRunPath> nuckedClothEnemyRunPath;
};

}  // namespace scrap

/*
 * Keeps a character's outfit pieces and their saved record. Initialization loads the record and
 * takes off the pieces that it no longer lists; each death then offers a random worn piece through
 * DropClothController. Digging it up moves it from allDropCloth to droppedCloth, and the pick-up
 * takes it off the record. Once allDropCloth is empty, the player's entry into the look area sends
 * the living character down its escape path, at whose end it is destroyed.
 */
#include "characters/outfits/AiCharacterClothController.h"

#include "characters/outfits/DropClothController.h"
#include "framework/common/Extensions.h"
#include "framework/save/SaveLoadSystem.h"
#include "player/body/CharacterAnimationController.h"
#include "player/character/PlayerController.h"

namespace scrap {

namespace {

constexpr float frightTime = 1;
constexpr float escapeSpeed = 3;

}  // namespace

REGISTER_TYPE(NuckedClothEnemyRunPath);
REGISTER_TYPE(AiCharacterClothController);

void NuckedClothEnemyRunPath::Initialization() {
    runPath.clear();
    // Each point takes this object's height: a child at (4, 7, 2) under an object at height 1
    // gives (4, 1, 2).
    for (const Object* point : GetObject().Children()) runPath.push_back(WithY(point->Position(), Position().y));
}

/// The pieces still worn.
struct AiCharacterClothController::SaveData {
    struct Piece {
        static void Describe(Fields<Piece>& fields) { FIELDS(meshInBody, clothType, skinType); }

        /// Written for whoever reads the save; pieces are matched by their two types.
        Json meshInBody;
        ClothType clothType{};
        SkinType skinType{};
    };

    static void Describe(Fields<SaveData>& fields) { FIELDS(allDropCloth); }

    /// Absent when there is no readable record.
    std::optional<std::vector<Piece>> allDropCloth;
};

void AiCharacterClothController::Describe(Fields<AiCharacterClothController>& fields) {
    fields.Base<AICharacterController>();
    fields.Base<IGetUniqueId>();
    FIELDS(allDropCloth, dropClothController, nuckedClothEnemyRunPath);
}

void AiCharacterClothController::Initialization() {
    // A second pass would subscribe the handlers again, and one death would then offer twice.
    if (inited) return;
    AICharacterController::Initialization();
    nuckedClothEnemyRunPath->Initialization();
    OnDeath.Subscribe(this, &AiCharacterClothController::DropCloth);
    OnEnterInLookArea.Subscribe(this, &AiCharacterClothController::LookArea_OnEnter);
    // A respawn withdraws the offer that the death opened, so a piece not yet dug up stays on the
    // character.
    OnRespawn.Subscribe(dropClothController.Get(), &DropClothController::Hide);
    Load();
}

void AiCharacterClothController::Save() const {
    SaveData data;
    auto& pieces = data.allDropCloth.emplace();
    // Both lists are written, so a piece that still lies on the ground is recorded as worn. With
    // two worn and one dropped, the record holds three.
    for (const auto* list : {&allDropCloth, &droppedCloth}) {
        for (const DropClothData& worn : *list) {
            pieces.push_back({WriteValue(worn.meshInBody, WriteMode::Record), worn.clothType, worn.skinType});
        }
    }
    SaveLoadSystem::SaveObject(uniqueIdentificator, data);
}

// Static, because the pick-up can outlive the character. While the wearer exists, its list is
// changed and saved whole; afterwards the stored record is edited through the key alone.
void AiCharacterClothController::Piece_OnWorn(Ref<AiCharacterClothController> wearer, const std::string& key,
                                              DropClothData piece) {
    if (wearer) {
        std::erase(wearer->droppedCloth, piece);
        wearer->Save();
        return;
    }
    // It has run off for good; its record is all that is left of it.
    auto data = SaveLoadSystem::Load<SaveData>(key);
    if (!data.allDropCloth) return;
    const auto first = std::ranges::find_if(*data.allDropCloth, [&](const auto& saved) {
        return saved.clothType == piece.clothType && saved.skinType == piece.skinType;
    });
    if (first == data.allDropCloth->end()) return;
    // Only the first match goes, so of two saved pieces with the same two types one remains. The
    // list is saved even when this empties it, which the next load tells apart from an absent
    // record.
    data.allDropCloth->erase(first);
    SaveLoadSystem::SaveObject(key, data);
}

void AiCharacterClothController::Load() {
    const auto data = SaveLoadSystem::Load<SaveData>(uniqueIdentificator);
    if (data.allDropCloth) SetLoadedData(data);
}

void AiCharacterClothController::SetLoadedData(const SaveData& data) {
    // An empty record means that every piece has been picked up, so the character does not come
    // back. An absent one never gets here, and the outfit then stays as it was set up.
    if (data.allDropCloth->empty()) GetObject().Destroy();
    // Loops over a copy, because the body erases from allDropCloth itself.
    for (const DropClothData& worn : std::vector(allDropCloth)) {
        const auto isSame = [&](const auto& saved) {
            return saved.clothType == worn.clothType && saved.skinType == worn.skinType;
        };
        if (std::ranges::any_of(*data.allDropCloth, isSame)) continue;
        worn.meshInBody->SetActive(false);
        std::erase(allDropCloth, worn);
    }
}

bool AiCharacterClothController::DropCloth() {
    if (allDropCloth.empty()) return false;
    // The piece stays in allDropCloth until it is dug up, so after a withdrawn offer the same one
    // may be drawn again.
    const DropClothData piece = GetRandom(allDropCloth);
    const auto lose = [this, piece] {
        std::erase(allDropCloth, piece);
        droppedCloth.push_back(piece);
        Save();
    };
    // A piece that is never picked up, because the game ends first or the player walks away, is not lost.
    auto wear = [wearer = Ref<AiCharacterClothController>(this), key = uniqueIdentificator, piece] {
        Piece_OnWorn(wearer, key, piece);
    };
    dropClothController->Initialization(piece, {this, lose}, std::move(wear));
    return true;
}

void AiCharacterClothController::LookArea_OnEnter(InteractableObjectMarkerBase& marker) {
    if (IsPlayer(marker)) NackedRun();
}

bool AiCharacterClothController::NackedRun() {
    // Only worn pieces count: the character runs even while its last piece is still on the ground.
    if (!allDropCloth.empty() || IsDeath()) return false;
    NackedRunAnimation();
    OnNackedEnterInLookArea();
    return true;
}

Routine AiCharacterClothController::Escape() {
    EnemyAIControll(false);
    EnemyComponentsControll(false);
    animationController->SetAnimation(AnimationKeys::Run);
    co_await Seconds(frightTime);
    animationController->SetPlayerSpeed(1);
    // Speed based, so escapeSpeed is a rate and not a duration: at 3, a path 12 units long takes 4
    // seconds.
    const Tween run =
        GetObject().TweenPath(nuckedClothEnemyRunPath->GetPath(), escapeSpeed, /*faceAhead=*/true).SetSpeedBased();
    co_await run;
    GetObject().Destroy();
}

}  // namespace scrap

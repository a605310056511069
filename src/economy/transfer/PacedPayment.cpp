/*
 * Works out how much of each missing resource the payer can cover and gives each type its own
 * transfer through MoveResourceController. The steps come back through `flyAndBook`, which starts
 * the flight and the sound before it calls `onStep`. Start() and Stop() share the table of handles
 * and the round counter.
 */
#include "economy/transfer/PacedPayment.h"

#include "economy/inventory/InventoryDataHolder.h"
#include "engine/audio/Audio.h"
#include "framework/registry/Singleton.h"

namespace scrap {

namespace {

const Vector3 payerOffset{0, 1, 0};
const Vector3 arcLift{0, 2, 0};
constexpr const char* stepSound = "sounds/pop";
constexpr float stepVolume = 0.5f;

/// A need of nothing is met even if the type never arrives: the player may never hold any of it.
bool IsMet(const ResourceTable& paid, ResourceType type, int needed) {
    return needed <= 0 || paid.GetOr(type) >= needed;
}

}  // namespace

bool PacedPayment::IsPaid(const ResourceTable& cost, const ResourceTable& paid) {
    return std::ranges::all_of(cost, [&](const auto& need) { return IsMet(paid, need.first, need.second); });
}

void PacedPayment::Start(InventoryDataHolder& payer, ResourceTable cost, ResourceTable paid, Ref<Object> destination,
                         TransferStep onStep) {
    Stop();
    const int ownRound = round;
    const Ref<MoveResourceController> mover = Singleton::GetSingleton<MoveResourceController>();
    const Ref<Object> source = payer.GetObject();
    const TransferStep flyAndBook(this, [=](ResourceType type, int amount) {
        mover->MoveOneResourceAnimation(type, source, destination, payerOffset, Vector3(0), arcLift);
        Audio::Play(stepSound, stepVolume);
        onStep(type, amount);
    });

    const ResourceTable holdings = payer.GetAllResource();
    for (const auto& [type, held] : holdings) {
        if (!cost.Contains(type) || IsMet(paid, type, cost.At(type))) continue;
        // With a cost of 10, 4 paid and 3 held, this asks for min(3, 6) = 3.
        const int amount = std::min(held, std::max(cost.At(type) - paid.GetOr(type), 0));
        const RoutineHandle transfer = mover->MoveSomeResourceFromInventory({{type, amount}}, payer, flyAndBook);
        // A stop made during the first steps can't reach this transfer, whose handle isn't in the
        // table yet, so it is ended here. Going on would start transfers for a round that is over.
        if (round != ownRound) return transfer.Stop();
        moveResourceRoutine[type] = transfer;
    }
}

void PacedPayment::Stop() {
    ++round;
    for (const auto& [type, transfer] : moveResourceRoutine) transfer.Stop();
    moveResourceRoutine.Clear();
}

bool PacedPayment::IsRunning() const {
    // Entries stay in the table until the next Stop(), so the handles are asked and not the
    // table's size.
    return std::ranges::any_of(moveResourceRoutine, [](const auto& entry) { return bool(entry.second); });
}

}  // namespace scrap

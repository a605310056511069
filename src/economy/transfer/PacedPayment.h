#pragma once

#include "economy/transfer/MoveResourceController.h"

namespace scrap {

/// The payment of a place that takes resources while the player stands in its zone. Keep one as a member,
/// `Start` it when he enters and `Stop` it when he leaves; it also stops when its owner is destroyed.
class PacedPayment : public Tracked {
public:
    PacedPayment() = default;
    ~PacedPayment() override { Stop(); }

    /// Whether `paid` holds at least the cost of every type.
    static bool IsPaid(const ResourceTable& cost, const ResourceTable& paid);

    /// Stops what is running, then takes what `payer` holds now of all that is still missing, the types side by
    /// side. Each step flies one model to `destination` and calls `onStep`, which books the amount and saves.
    /// The first steps come inside this call, and `onStep` may stop or restart the payment.
    void Start(InventoryDataHolder& payer, ResourceTable cost, ResourceTable paid, Ref<Object> destination,
               TransferStep onStep);
    /// What has been taken stays taken.
    void Stop();
    bool IsRunning() const;

private:
    Table<ResourceType, RoutineHandle> moveResourceRoutine;
    /// Counts the stops, so that a start notices one made by its own first steps.
    int round = 0;
};

}  // namespace scrap

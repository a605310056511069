#pragma once

#include "economy/catalogue/SavedResourceData.h"
#include "economy/transfer/PacedPayment.h"
#include "framework/save/IGetUniqueId.h"
#include "transport/taxi/DriverTaxiStop.h"

namespace scrap {

class BlockerInfoUI;

/// A stop whose seat takes a payment, saved step by step, before it starts any ride.
class PayingTaxiStop : public DriverTaxiStop, public IGetUniqueId {
public:
    static void Describe(Fields<PayingTaxiStop>& fields);

    const ResourceTable& Cost() const { return openCost; }
    const ResourceTable& Delivered() const { return addedResources; }
    /// Whether the seat starts a ride by now.
    virtual bool IsOpen() const = 0;

protected:
    void Init() override;

    /// These two keep `addedResources` in the kind's record.
    virtual void Load() = 0;
    virtual void Save() = 0;
    /// What follows the last payment; it ends in a ride.
    virtual void FirstOpenAnimation() = 0;

    void SetupResourcesUI();
    void HideBubble();

    Ref<BlockerInfoUI> resourceCountBable;
    ResourceTable addedResources;

private:
    void OnSeatEnter() override;
    void OnSeatLeave() override;

    void MoveResource();
    void OnResourceAdd(ResourceType type, int count);
    void AddResource(ResourceType type, int count);
    bool CheckToOpenTaxi() const { return PacedPayment::IsPaid(openCost, addedResources); }
    void OpenIfPaid();

    Ref<Object> moveResourcePoint;
    SavedResourceData openCostData;
    ResourceTable openCost;
    PacedPayment payment;
};

/// A stop that starts no ride until its fare has been paid, once.
class FirstBlocked_TaxiDestanationPoint : public PayingTaxiStop {
public:
    struct SaveData {
        static void Describe(Fields<SaveData>& fields);

        bool isOpen = false;
        SavedResourceData addedResource;
    };

    bool IsOpen() const override { return saveData.isOpen; }

private:
    void Init() override;
    void Load() override;
    void Save() override;
    void FirstOpenAnimation() override;

    SaveData saveData;
};

}  // namespace scrap

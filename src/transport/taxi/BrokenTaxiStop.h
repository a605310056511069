#pragma once

#include "player/body/AnimationKeys.h"
#include "transport/taxi/PayingTaxiStop.h"

namespace scrap {

class ParticleSystem;

/// A stop at which the first taxi to arrive breaks down, and goes on only once the repair has been paid.
class OneBroken_TaxiDestanationPoint : public PayingTaxiStop {
public:
    struct SaveData {
        static void Describe(Fields<SaveData>& fields);

        bool isBroken = false;
        bool isRepaired = false;
        SavedResourceData addedResource;
    };

    static void Describe(Fields<OneBroken_TaxiDestanationPoint>& fields);

    bool IsOpen() const override { return saveData.isRepaired; }
    /// With `isImmediatly` it all happens inside this call, without the bang.
    RoutineHandle DoBrokenTaxi(bool isImmediatly);

private:
    void Init() override;
    void Load() override;
    void Save() override;
    void OnArrived() override;
    void FirstOpenAnimation() override;

    Routine BreakDown(bool isImmediatly);
    Routine Repair();
    void PoseDriver(const Object& place, AnimationKeys pose);

    Ref<Object> brokenTaxiDriverPosition;
    Ref<Object> repairedTaxiDriverPosition;
    Ref<ParticleSystem> onBrokenTaxiParticle;
    Ref<ParticleSystem> onRepairTaxiParticle;
    SaveData saveData;
    RoutineHandle repairRoutine;
};

}  // namespace scrap

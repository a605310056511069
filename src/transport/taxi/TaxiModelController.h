#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// The car of a taxi stop: whole or broken, with a door that content can swing.
class TaxiModelController : public Component {
public:
    static void Describe(Fields<TaxiModelController>& fields);

    void SetBrokenCar() { ShowCar(/*isBroken=*/true); }
    void SetFullCar() { ShowCar(/*isBroken=*/false); }
    void OpenDoor() { SwingDoor(doorOpenTargetRotation, Ease::OutBounce); }
    void CloseDoor() { SwingDoor(doorClosedTargetRotation, Ease::OutBack); }

private:
    void OnCreate() override;
    void ShowCar(bool isBroken);
    void SwingDoor(Vector3 rotation, Ease ease);

    Ref<Object> fullCar;
    Ref<Object> brokenCar;
    Ref<Object> door;
    Ref<Object> doorOpenTarget;
    Vector3 doorClosedTargetRotation{0};
    Vector3 doorOpenTargetRotation{0};
};

}  // namespace scrap

#pragma once

#include "engine/physics/Collider.h"

namespace scrap {

/// Reports the end of one location and the start of the next to analytics, each time the player passes.
class LocationStartEndTrigger : public Component, public ITriggerListener {
public:
    static void Describe(Fields<LocationStartEndTrigger>& fields);

private:
    void OnTriggerEnter(Collider& other) override;

    int endLocation = 0;
    bool isSendEndLocation = true;
    int startLocation = 0;
    bool isSendStartLocation = true;
};

}  // namespace scrap

#pragma once

#include "engine/scene/Component.h"
#include "world/LocationKey.h"

namespace scrap {

class SpriteRenderer;

/// A button on the world map that takes the player to a location.
class RegionTeleporterButton : public Component {
public:
    static void Describe(Fields<RegionTeleporterButton>& fields);

    /// Sends out a ring every `period` seconds.
    void StartEffect(float period);
    void StopEffect();

private:
    void OnCreate() override;
    void Button_OnClick();
    void KillEffectTweens();
    static Routine Travel(LocationKey destination);

    LocationKey locationKey{};
    Ref<SpriteRenderer> effect;
    Vector3 effectStartScale{1};
};

}  // namespace scrap

#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class Camera;

NAMED_ENUM(BillboardUpdate, Update, LateUpdate, FixedUpdate);

/// A billboard: turns its object to face the same way as the camera.
class LookToCameraHorizontal : public Component {
public:
    static void Describe(Fields<LookToCameraHorizontal>& fields);

private:
    void Start() override;
    void Update() override { TurnAt(BillboardUpdate::Update); }
    void LateUpdate() override { TurnAt(BillboardUpdate::LateUpdate); }
    void FixedUpdate() override { TurnAt(BillboardUpdate::FixedUpdate); }

    void TurnAt(BillboardUpdate now);

    BillboardUpdate updateType = BillboardUpdate::FixedUpdate;
    Ref<Camera> _camera;
};

}  // namespace scrap

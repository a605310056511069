#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// A box of any size that is cut out of the navigation mesh while it is enabled. It follows its object's
/// pose and scale, but every move costs a rebuild of the mesh beneath it.
class NavObstacle : public Component {
public:
    static void Describe(Fields<NavObstacle>& fields);

    Vector3 Center() const { return center; }
    Vector3 Size() const { return size; }
    void SetBox(Vector3 newCenter, Vector3 newSize);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    Vector3 center{0};
    Vector3 size{1};
};

}  // namespace scrap

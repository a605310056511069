#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Its children are the points that attackers and collectors turn towards.
class LookPointController : public Component {
public:
    /// Of two equally near points the earlier wins. Throws when there is none.
    Object& GetClossestPoint(const Object& target) const;

private:
    /// Also before creation, since the character above is created first and asks at once.
    void Validate() override { CollectPoints(); }
    void OnCreate() override { CollectPoints(); }
    void CollectPoints();

    std::vector<Ref<Object>> allPoints;
};

}  // namespace scrap

#pragma once

#include "economy/zones/InteractableObjectMarkerBase.h"

namespace scrap {

/// The area that a strike reaches: columns that rise from its check points.
class RegionBossAttackAreaCatcher : public Component {
public:
    static void Describe(Fields<RegionBossAttackAreaCatcher>& fields);

    /// Every marker inside at this moment, each once.
    MarkerList GetAttackAreaObjects() const;

private:
    std::vector<Ref<Object>> checkPoints;
    float checkRadius = 1;
};

}  // namespace scrap

#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Fills some of a can's trash items with the models of what it drops, so that players see what it holds.
class TrashSamples : public Component {
public:
    static void Describe(Fields<TrashSamples>& fields);

private:
    void Start() override;

    /// They take the resources of the drop table in turn.
    std::vector<Ref<Object>> places;
};

}  // namespace scrap

#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Marks the child that holds an object's visual model.
class ModelMarker : public Component {};

/// An object's weight, for pressure plates and the cart.
class ObjectWeightHelper : public Component {
public:
    static void Describe(Fields<ObjectWeightHelper>& fields);

    float weight = 0;
};

}  // namespace scrap

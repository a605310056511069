#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class LineRenderer;

/// A line on the ground along the way from the player to a target, which goes once he is close to it.
class GuideLine : public Component {
public:
    static void Describe(Fields<GuideLine>& fields);

    RoutineHandle ShowLine();
    void HideLine();

protected:
    Ref<Object> target;
    float calculateTimeout = 0.03f;
    float arrivalDistance = 5;

private:
    Routine Lead();
    std::vector<Vector3> VisualPath(Vector3 from) const;

    float YOffset = 0;
    /// How often the path's segments are halved.
    int calculateWeight = 2;
    Ref<LineRenderer> renderer;
};

}  // namespace scrap

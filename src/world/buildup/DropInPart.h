#pragma once

#include "world/buildup/BuildPieces.h"
#include "world/buildup/IAnimationBuilderPart.h"

namespace scrap {

/// Base of the usable things and characters that appear with their tile: their pieces are shrunk to nothing while
/// it is closed, and drop into place when it opens. A subclass's `Describe` starts with `fields.Base<DropInPart>()`.
class DropInPart : public Component, public IAnimationBuilderPart {
public:
    static void Describe(Fields<DropInPart>& fields);

    Vector3 GetPosition() const override { return Position(); }
    RoutineHandle BuildPart() override;
    void DestroyPartImmediatly() override;
    void BuildPartsImmediatly() override;

protected:
    /// False once it is hidden; true once it is shown at once, or after the last step of its drop.
    virtual void SetUsable(bool /*isUsable*/) {}
    virtual BuildPieces::Pace DropPace() const { return BuildPieces::Pace::Steady; }

    BuildPieces moveRenderers;
    /// The time within which all pieces start to drop.
    float animationTime = 0.5f;

private:
    Routine OpenRoutine();
};

}  // namespace scrap

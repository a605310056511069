#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace scrap {

/// Anything that a tile's build-up reveals. Most usable things derive from `DropInPart`.
class IAnimationBuilderPart {
public:
    /// Parts are revealed nearest to the player first.
    virtual Vector3 GetPosition() const = 0;
    /// The animated reveal. Its routine may end before its tweens have settled.
    virtual RoutineHandle BuildPart() = 0;
    /// Hides it at once: its tile is closed.
    virtual void DestroyPartImmediatly() = 0;
    /// Shows it at once: its tile was opened earlier.
    virtual void BuildPartsImmediatly() = 0;

protected:
    ~IAnimationBuilderPart() = default;
};

}  // namespace scrap

/*
 * Shrinks, restores or drops its pieces through BuildPieces, and tells the subclass through
 * SetUsable when the thing can be used.
 */
#include "world/buildup/DropInPart.h"

namespace scrap {

void DropInPart::Describe(Fields<DropInPart>& fields) { FIELDS(moveRenderers, animationTime); }

RoutineHandle DropInPart::BuildPart() { return StartRoutine(OpenRoutine()); }

void DropInPart::DestroyPartImmediatly() {
    moveRenderers.Shrink();
    SetUsable(false);
}

void DropInPart::BuildPartsImmediatly() {
    moveRenderers.RestoreScales();
    SetUsable(true);
}

Routine DropInPart::OpenRoutine() {
    // Without living pieces there is no drop to wait for, and the part becomes usable straight
    // away.
    if (!moveRenderers.All().empty()) co_await moveRenderers.DropIn(animationTime, DropPace());
    SetUsable(true);
}

}  // namespace scrap

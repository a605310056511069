#pragma once

#include <DetourPathCorridor.h>

#include <optional>

#include "engine/core/Math.h"

// Only for the sources of this folder.
namespace scrap {

/// An agent's place on the mesh and its way to a goal.
class NavRoute {
public:
    NavRoute();

    /// Finds its place anew if the mesh changed or somebody else moved the agent's object; false while
    /// there is no mesh there. All else needs a true answer first.
    bool Anchor(Vector3 objectPosition);
    /// The agent has moved its own object.
    void NoteObjectAt(Vector3 objectPosition) { anchor = objectPosition; }
    /// Forgets place and goal.
    void Reset();

    Vector3 Position() const;
    /// Moves along the mesh, sliding along its edges.
    void Slide(Vector3 offset);

    void SetGoal(Vector3 point);
    void ClearGoal();
    bool HasGoal() const { return goal.has_value(); }
    Vector3 NextCorner() const { return nextCorner; }
    float Remaining() const { return remaining; }

private:
    void Plan();
    void LookAhead();

    dtPathCorridor corridor;
    std::optional<Vector3> goal;
    std::optional<Vector3> anchor;
    int meshVersion = 0;
    bool onMesh = false;
    Vector3 nextCorner{0};
    float remaining = 0;
};

}  // namespace scrap

#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class MeshRenderer;

/// Merges the still meshes at and below its object into one, which is cheaper to draw. Skinned meshes and
/// those with a cut-out or shared material stay as they are.
class MeshCombiner : public Component {
public:
    static void Describe(Fields<MeshCombiner>& fields);

    /// Takes in the enabled renderers on active objects as they stand now, and disables them; their objects
    /// stay active. The result is drawn by children named "Combined". A later call adds what is new.
    void CombineMeshes();

private:
    std::vector<Ref<MeshRenderer>> results;
};

}  // namespace scrap

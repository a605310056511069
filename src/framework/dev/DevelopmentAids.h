#pragma once

#include "engine/scene/Component.h"
#include "engine/serial/Asset.h"

namespace scrap {

class InteractableAreaHelper;
class LineRenderer;

// For the authors: content/scenes/development.json has one of each.

/// Logs what enters and leaves a zone.
class TESTInteractablearea : public Component {
public:
    static void Describe(Fields<TESTInteractablearea>& fields);

private:
    void Start() override;

    Ref<InteractableAreaHelper> interactableArea;
};

/// Draws the smoothed way that a character would take from here to the target.
class TestEaseNavMeshPath : public Component {
public:
    static void Describe(Fields<TestEaseNavMeshPath>& fields);

private:
    void Update() override;

    Ref<Object> target;
    Ref<LineRenderer> renderer;
    std::vector<Vector3> visualPath;
};

/// A tag for objects that are to become prefabs.
class AutoPrefabCreator : public Component {};

/// A place to note tuning figures. The game does not read it.
class PlayerUpgradesData : public Asset {
public:
    static void Describe(Fields<PlayerUpgradesData>& fields);

    int Hp = 0;
    int Damage = 0;
    int MoveSpeed = 0;
    int AdditionalCollectedResource = 0;
    int ResourceCollectedSpeed = 0;
};

}  // namespace scrap

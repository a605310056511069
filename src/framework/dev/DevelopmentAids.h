#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/serial/Asset.h"

namespace scrap {

class InteractableAreaHelper;
class LineRenderer;
class MapTileController;
class SpriteRenderer;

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

/// Gives world-map tiles their outlines from three parallel lists.
class StrokeTilesCopy : public Component {
public:
    static void Describe(Fields<StrokeTilesCopy>& fields);

    void SetupStroke();

private:
    std::vector<Ref<MapTileController>> tiles;
    std::vector<Ref<SpriteRenderer>> strokes;
    std::vector<Sprite> strokesSprites;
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

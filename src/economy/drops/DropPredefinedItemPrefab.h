#pragma once

#include "economy/drops/PickupBase.h"
#include "engine/scene/SceneEvent.h"
#include "framework/save/IGetUniqueId.h"

namespace scrap {

/// A pickup placed in a location. It pays once and for all, and repeats its action at every later start.
class DropPredefinedItemPrefab : public PickupBase, public IGetUniqueId {
public:
    struct SaveData {
        static void Describe(Fields<SaveData>& fields);

        bool isCollected = false;
    };

    static void Describe(Fields<DropPredefinedItemPrefab>& fields);

    void Initialization();
    void Load();
    void Save() const;

private:
    void Start() override { Initialization(); }
    void OnCollectStart() override;
    void OnCollected() override { onCollectedAction.Invoke(); }

    Ref<Object> resourceModel;
    SceneEvent onCollectedAction;
    SaveData saveData;
};

}  // namespace scrap

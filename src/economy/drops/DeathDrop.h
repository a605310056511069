#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class Damagable;
class DropTableData;

/// Gives the killer's inventory one unit for every draw of its table, once a life.
class DeathDrop : public Component {
public:
    static void Describe(Fields<DeathDrop>& fields);

    void DropItems(Ref<Object> owner);

    Ref<DropTableData> dropTable;

private:
    void Validate() override;
    void Start() override;

    Ref<Damagable> damagable;
};

}  // namespace scrap

#pragma once

#include "engine/serial/Asset.h"
#include "engine/serial/Fields.h"

namespace scrap {

/// A character's base hit points and speed.
class CharacterStats : public Asset {
public:
    static void Describe(Fields<CharacterStats>& fields);

    float Hp() const { return hp; }
    float MoveSpeed() const { return moveSpeed; }

private:
    float hp = 0;
    float moveSpeed = 0;
};

}  // namespace scrap

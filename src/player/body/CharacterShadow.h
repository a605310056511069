#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Shows a blob under a character while the quality is at the level that draws no real shadows.
class CharacterShadow : public Component {
public:
    static void Describe(Fields<CharacterShadow>& fields);

private:
    void OnCreate() override;
    void OnQualityChange(int level);

    Ref<Object> shadow;
};

}  // namespace scrap

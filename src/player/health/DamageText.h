#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace scrap {

class CanvasGroup;
class Text;

/// A damage number that pops up, rises and goes back to the pool.
class DamageText : public Component {
public:
    static void Describe(Fields<DamageText>& fields);

    void Setup(float damage);

private:
    void Vanish();

    Ref<CanvasGroup> content;
    Ref<Text> damagetext;
    std::string damagetextFormat = "{0}";
};

}  // namespace scrap

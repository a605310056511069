#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// What a piece of ground sounds like underfoot: grass, street, wood or sand.
class Footing : public Component {
public:
    static void Describe(Fields<Footing>& fields);

    const std::string& Sound() const { return sound; }

private:
    void Validate() override;

    std::string sound;
};

}  // namespace scrap

#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class Text;

/// Shows how many frames each second of game time had.
class FPSCounter : public Component {
public:
    static void Describe(Fields<FPSCounter>& fields);

private:
    void Start() override { StartRoutine(CountFrames()); }

    Routine CountFrames();

    Ref<Text> counterText;
};

}  // namespace scrap

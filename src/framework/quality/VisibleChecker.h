#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class Renderer;

/// Tells whether its object is on screen, even one that draws nothing.
class VisibleChecker : public Component {
public:
    bool IsVisibleInCamera() const;

private:
    void OnCreate() override;

    std::vector<Ref<Renderer>> allRenderers;
};

}  // namespace scrap

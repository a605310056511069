#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Keeps both volumes at their stored settings, and lets every button click.
class GameSound : public Component {
public:
    static void Describe(Fields<GameSound>& fields);

private:
    void OnCreate() override;

    std::string clickSound;
};

}  // namespace scrap

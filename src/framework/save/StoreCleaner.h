#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Erases the store once for the one version whose saves could not be carried on.
class StoreCleaner : public Component {
public:
    static constexpr const char* CLEAR_1_0_5_SAVE_KEY = "CLEAR_1_0_5_SAVE_KEY";

    static void CleanFor(std::string_view version);

private:
    void OnCreate() override;
};

}  // namespace scrap

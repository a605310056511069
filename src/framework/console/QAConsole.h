#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// The hidden panel for testers. While one exists, every kind of advertisement whose switch is off is skipped.
class QAConsole : public Component {
public:
    /// Null while there is none.
    static QAConsole* Instance();
    /// Both are off at the start of every run.
    static bool& IsInterEnabled();
    static bool& IsRewardedEnabled();

private:
    void OnCreate() override;
};

}  // namespace scrap

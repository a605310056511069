#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace scrap {

/// Checks what must hold whatever a player does: no amount is negative, and he is never kept from playing for long
/// unless a panel is waiting for his tap. It reports to `Errors`.
class Watchdog {
public:
    /// To be called after every frame.
    void Watch();

    /// For how long the player has been unable to play, for whatever reason.
    float SecondsHeldUp() const { return heldUp; }

    /// The buttons, toggles and sliders that a press would reach now, and the buttons in the world, such as the map's.
    static std::vector<Ref<Object>> PressableThings();
    /// Whether something lies over the stick and the everyday buttons.
    static bool IsScreenCovered();

private:
    void WatchNewRun();
    /// What keeps the player from playing; empty when nothing does.
    static std::string Hindrance();
    void CheckHindrance();
    static void CheckAmounts();

    Ref<Component> watchedPlayer;
    int frames = 0;
    float heldUp = 0;
    /// The part of that since a panel last waited for a tap.
    float helpless = 0;
};

}  // namespace scrap

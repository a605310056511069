#pragma once

#include <set>
#include <string>

#include "engine/core/Math.h"

namespace scrap {

class Driver;

/// Uses what a location has to offer in a few seconds, with full pockets: one of each kind of place.
class Tour {
public:
    explicit Tour(Driver& played) : driver(played) {}

    /// Answers panels until the player has control. Throws when he does not get it.
    void Settle();
    /// Throws unless the stick moves the player.
    void Walk();
    /// Stands on one pad and at one thing of each kind that this tour has not met yet, and buys what is offered.
    void UsePlaces();
    void DefeatEverybody();

private:
    void TapAny(const std::set<std::string>& names);
    void Visit(Vector3 place);

    Driver& driver;
    std::set<std::string> kindsMet;
};

}  // namespace scrap

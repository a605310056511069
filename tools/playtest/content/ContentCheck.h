#pragma once

#include <map>
#include <string>

#include "playtest/content/ContentSurvey.h"

namespace scrap {

class Driver;
class LocationController;

/// One step of `playtest content`; defining it is enough. The steps run in the order of their names, on a started
/// game. They report mistakes to `Errors`, and may load what they like.
struct ContentCheck {
    using Function = void (*)(Driver& driver, ContentSurvey& survey, Json& figures);

    ContentCheck(const std::string& name, Function check) { All().emplace(name, check); }

    static std::map<std::string, Function>& All() {
        static std::map<std::string, Function> checks;
        return checks;
    }
};

/// A check of each location in turn, with all its tiles open; defining it is enough. They run in the order of their
/// names, and leave the location as they found it.
struct LocationCheck {
    using Function = void (*)(Driver& driver, const LocationController& location, Json& figures);

    LocationCheck(const std::string& name, Function check) { All().emplace(name, check); }

    static std::map<std::string, Function>& All() {
        static std::map<std::string, Function> checks;
        return checks;
    }
};

}  // namespace scrap

#pragma once

#include <set>
#include <string>

#include "engine/serial/Json.h"

namespace scrap {

/// Builds content to bring out its mistakes, which go to `Errors`, and keeps track of what the game can reach.
class ContentSurvey {
public:
    /// Takes in what a scene holds, and checks every prefab and asset that can be reached from there.
    void AddScene(const std::string& name);
    /// Checks a prefab that only code names.
    void AddPrefab(const std::string& name);
    /// Takes in the components that stand in the loaded scenes now, with those that code has added.
    void AddLoadedObjects();

    /// The components that nothing added so far holds.
    Json::Array UnusedComponents() const;
    /// Checks the prefabs that nothing added so far has reached.
    void CheckRemainingPrefabs();

private:
    void AddDescription(const Json& description);
    void VisitObject(const Json& expanded);
    void VisitFields(const Json& value);
    void VisitText(const std::string& text);

    std::set<std::string> usedTypes;
    /// The files that went into something that was checked.
    std::set<std::string> coveredFiles;
    /// Descriptions and asset names, so that each is followed once.
    std::set<std::string> followed;
};

}  // namespace scrap

#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/serial/Json.h"
#include "world/LocationKey.h"

namespace scrap {

class Driver;

/// Measures one location with all its tiles open, by visiting each of them. docs/performance.md explains the figures.
class LocationBench {
public:
    LocationBench(Driver& driver, LocationKey key) : driver(driver), key(key) {}

    /// Loading, and frames without drawing.
    void MeasurePlay(Json& figures);
    void MeasureDrawing(Json& figures);

private:
    /// Loads the location and opens it, up to the frame in which that is done.
    void Open();
    /// Draws one frame at each stop, and adds the figures that begin with `name`.
    void DrawTour(int quality, const std::string& name, Json& figures);
    std::vector<Vector3> Stops() const;
    /// Puts the player there, safe from harm and with no panel over the view.
    void GoTo(Vector3 stop);

    Driver& driver;
    LocationKey key;
};

}  // namespace scrap

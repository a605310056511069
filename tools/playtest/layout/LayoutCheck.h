#pragma once

#include <set>
#include <string>

#include "engine/serial/Json.h"

namespace scrap {

class Driver;

/// Looks at what the interface has laid out, texts, icons and widgets with the labels of the world among them, and
/// lists what the screen's edge cuts, what lies under a widget, texts that overlap and particles over a panel's text.
class LayoutCheck {
public:
    static constexpr const char* lists[] = {"clipped", "covered", "overlaps", "particles"};

    /// The one that `layout` lines report to; without one, what they find is an error.
    static LayoutCheck* Current();
    void MakeCurrent();
    ~LayoutCheck();

    /// With a folder, each view that shows something new, or with `everyView` each view, is saved there with the
    /// findings framed.
    explicit LayoutCheck(std::string shotFolder = {}, bool everyView = false);

    /// Looks at what is on the screen now; `view` names it in the lists, which hold a fault once per view however often
    /// it is looked at. The number of findings new to the view.
    int Survey(Driver& driver, const std::string& view);

    /// `views` and the four lists, each a count with its entries.
    void AddFigures(Json& figures) const;
    int Findings() const;

private:
    std::string shotFolder;
    bool everyView;
    int views = 0;
    int shots = 0;
    Json found = Json::Members{};
    /// What was found already, so that only new things are saved as pictures.
    std::set<std::string> shown;
    /// What was listed already in each view.
    std::set<std::string> reported;
};

}  // namespace scrap

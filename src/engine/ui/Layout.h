#pragma once

#include "engine/ui/Widget.h"

namespace scrap {

NAMED_ENUM(Flow, Column, Row, Grid);

/// Lines up the active children in their order: downwards, to the right, or in rows of equal cells.
/// A child of size 0 takes the size of its content along the flow and stretches across it.
class Layout : public Widget {
public:
    static void Describe(Fields<Layout>& fields);

    /// Lays out at once. Only a change of a child's scale needs this; all others are noticed.
    void Rebuild() { GetRect().RebuildLayout(); }

private:
    friend class Rect;

    struct Item {
        Rect* rect;
        /// With its margins.
        Vector2 size;
        /// Its scale along the flow, where that counts.
        float share;
    };

    int Along() const { return flow == Flow::Column ? 1 : 0; }
    std::vector<Item> MeasureItems(Vector2 room, bool stretchAcross) const;
    static Vector2 CellSize(const std::vector<Item>& items);
    static void Place(const Item& item, const Area& slot);
    Vector2 Extent(const std::vector<Item>& items) const;
    Vector2 PreferredSize(float width) const;
    void Arrange(const Area& area) const;
    void ArrangeLine(std::vector<Item> items, const Area& inner) const;
    void ArrangeGrid(const std::vector<Item>& items, const Area& inner) const;

    Flow flow = Flow::Column;
    float spacing = 0;
    /// At the left, top, right and bottom.
    Vector4 padding{0};
    Anchor align = Anchor::Center;
    int columns = 3;
    /// A child that shrinks gives up its room.
    bool useChildScale = false;
};

}  // namespace scrap

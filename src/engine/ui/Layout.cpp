/*
 * Lines up a rectangle's children in a column, a row or a grid, and works out how much room they
 * need. `Rect` asks for `PreferredSize` while sizes are still open and calls `Arrange` once its
 * own is known. Both measure the children afresh through `MeasureItems`; the outcome is kept only
 * in the children, to which `Place` hands their position and size.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Lists.h"

namespace scrap {

REGISTER_TYPE(Layout);

void Layout::Describe(Fields<Layout>& fields) { FIELDS(flow, spacing, padding, align, columns, useChildScale); }

std::vector<Layout::Item> Layout::MeasureItems(Vector2 room, bool stretchAcross) const {
    glm::bvec2 stretch(false);
    stretch[1 - Along()] = stretchAcross && flow != Flow::Grid;
    std::vector<Item> items;
    for (const Ref<Rect>& child : GetRect().ChildRects()) {
        if (child->ignoreLayout || child->IsBeingDestroyed()) continue;
        const float share = useChildScale ? std::max(0.0f, child->GetObject().LocalScale()[Along()]) : 1;
        items.push_back({child.Get(), child->Measure(room, stretch) + SizeOfInsets(child->margin), share});
    }
    return items;
}

Vector2 Layout::CellSize(const std::vector<Item>& items) {
    Vector2 cell(0);
    for (const Item& item : items) cell = glm::max(cell, item.size);
    return cell;
}

Vector2 Layout::Extent(const std::vector<Item>& items) const {
    Vector2 extent = CellSize(items);
    if (flow == Flow::Grid) {
        const int perRow = std::max(1, columns);
        const Vector2 cells(std::min(perRow, Count(items)), (Count(items) + perRow - 1) / perRow);
        return glm::max(cells * (extent + spacing) - spacing, 0.0f);
    }
    // Starts one gap short, as the loop adds a gap after each child: three of 10 with spacing 2
    // give -2 + 3 * 12 = 34. No children give 0.
    float length = -spacing;
    for (const Item& item : items) length += (item.size[Along()] + spacing) * item.share;
    extent[Along()] = std::max(0.0f, length);
    return extent;
}

Vector2 Layout::PreferredSize(float width) const {
    const Vector2 frame = SizeOfInsets(padding);
    // The height is still open here. Without stretching, a child of size 0 reports its content
    // instead of the infinite room.
    return Extent(MeasureItems({width - frame.x, infinity}, false)) + frame;
}

void Layout::Arrange(const Area& area) const {
    const Area inner = area.Inset(padding);
    if (flow == Flow::Grid) {
        ArrangeGrid(MeasureItems(inner.Size(), false), inner);
    } else {
        ArrangeLine(MeasureItems(inner.Size(), true), inner);
    }
}

void Layout::Place(const Item& item, const Area& slot) {
    const Vector4 margin = item.rect->margin;
    // A line's slot is already shrunk by the share, but the child gets its full size, which its
    // own scale shrinks. At share 0.5, a child of 100 with margins of 10 has a slot of 50, inset
    // to 40, and a size of 80.
    item.rect->PlaceByLayout(slot.Inset(margin * item.share).At(item.rect->Pivot()), item.size - SizeOfInsets(margin));
}

void Layout::ArrangeLine(std::vector<Item> items, const Area& inner) const {
    const int along = Along();
    const auto growing = std::ranges::count_if(items, [](const Item& item) { return item.rect->grow; });
    const float spare = inner.Size()[along] - Extent(items)[along];
    for (Item& item : items) {
        // A shortage is split as well: two growing children in a line that is 40 too long lose 20
        // each, but stop at 0.
        if (item.rect->grow) item.size[along] = std::max(0.0f, item.size[along] + spare / float(growing));
    }

    const Vector2 alignment = FractionOf(align);
    const float length = Extent(items)[along];
    const float start = inner.At(alignment)[along] - length * alignment[along];
    float used = 0;
    for (const Item& item : items) {
        Vector2 size = item.size;
        size[along] *= item.share;
        Vector2 corner = inner.At(alignment) - size * alignment;
        // y points up, so a column counts down from its top end: in a length of 100 the first
        // child of 30 starts at 70.
        corner[along] = start + (flow == Flow::Row ? used : length - used - size[along]);
        Place(item, {corner, corner + size});
        used += size[along] + spacing * item.share;
    }
}

void Layout::ArrangeGrid(const std::vector<Item>& items, const Area& inner) const {
    const int perRow = std::max(1, columns);
    const Vector2 cell = CellSize(items);
    const Vector2 alignment = FractionOf(align);
    const float top = inner.At(alignment).y + Extent(items).y * (1 - alignment.y);
    for (int i = 0; i < Count(items); ++i) {
        const int row = i / perRow;
        // A short last row is aligned by its own width: the last of 7 children in 3 columns stands
        // in the middle when `align` is centred.
        const float rowWidth = float(std::min(perRow, Count(items) - row * perRow)) * (cell.x + spacing) - spacing;
        const Vector2 topLeft(inner.At(alignment).x - rowWidth * alignment.x, top);
        const Vector2 center = topLeft + (Vector2(i % perRow, row) * (cell + spacing) + cell * 0.5f) * Vector2(1, -1);
        Place(items[i], Area::Around(center, items[i].size));
    }
}

}  // namespace scrap

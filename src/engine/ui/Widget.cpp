/*
 * Finds the object's `Rect` on first use and keeps it for later calls.
 */
#include "engine/ui/Widget.h"

namespace scrap {

Rect& Widget::GetRect() const {
    if (!rect) rect = Rect::Of(GetObject());
    return *rect;
}

void Widget::OnCreate() {
    GetRect().FindWidgets();
    GetRect().MarkLayoutDirty();
}

}  // namespace scrap

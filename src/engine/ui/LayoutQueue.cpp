/*
 * Rebuilds the queued rectangles, then moves the followers, in this order because keeping them on
 * screen needs their laid-out size.
 */
#include "engine/ui/LayoutQueue.h"

#include "engine/core/Errors.h"
#include "engine/core/Lists.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace scrap {

void LayoutQueue::AddDirty(Rect& rect) {
    if (!std::exchange(rect.queued, true)) dirty.emplace_back(rect);
}

void LayoutQueue::AddFollower(Rect& rect) { AddUnique(followers, &rect); }

void LayoutQueue::Run() {
    if (std::exchange(screenSize, Screen::Size()) != Screen::Size()) {
        for (const Canvas* canvas : Canvas::All(CanvasSpace::Screen)) AddDirty(canvas->GetRect());
    }

    // A rebuild takes all below it off the queue.
    for (const Ref<Rect>& rect : std::exchange(dirty, {})) {
        // The flag is checked again because an earlier rebuild may have cleared it. A rectangle
        // added meanwhile goes into the emptied list and waits for the next run.
        if (rect && std::exchange(rect->queued, false)) Errors::Guard(rect, [&] { rect->RebuildLayout(); });
    }

    std::erase_if(followers, [](const Ref<Rect>& rect) { return !rect || !rect->followed; });
    for (const Ref<Rect>& rect : followers) rect->PlaceAtWorldPoint(rect->followed->Position());
}

}  // namespace scrap

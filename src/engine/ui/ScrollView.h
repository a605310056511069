#pragma once

#include "engine/ui/Control.h"

namespace scrap {

class Slider;

/// Moves a taller `content`, anchored at its top, by drag and wheel. It is dragged by the controls in it and
/// by graphics that block rays, and clips when its `Rect` says so.
class ScrollView : public Control {
public:
    static void Describe(Fields<ScrollView>& fields);

    /// From 0 at the top of the content to 1 at its end.
    float ScrollPosition() const;
    void SetScrollPosition(float value);
    Tween TweenScrollPosition(float end, float duration);
    /// Whether the player can scroll it.
    bool IsScrollable() const { return scrollable; }
    void SetScrollable(bool value) { scrollable = value; }
    /// Scrolls no further than needed to bring a widget of the content into view.
    void Reveal(const Rect& item);

    /// The content moved; it hands over the new position.
    Event<float> OnValueChanged;

protected:
    friend class Pointers;

    void Validate() override;
    void OnCreate() override;
    void Update() override;
    void Press(Vector2 position) override;
    void Drag(Vector2 position) override;
    bool KeepsDrags() const override { return true; }
    bool CatchesPresses() const override { return false; }

private:
    float Range() const;
    void ScrollBy(float distance) { ScrollTo(scrolled + distance); }
    void ScrollTo(float distance);

    Ref<Rect> content;
    /// Optional, vertical.
    Ref<Slider> scrollBar;
    bool scrollable = true;

    float scrolled = 0;
    float speed = 0;
    float lastPointerY = 0;
};

}  // namespace scrap

#pragma once

#include "engine/ui/Rect.h"

namespace scrap {

/// Base of the components that live in a `Rect`.
class Widget : public Component {
public:
    Rect& GetRect() const;

protected:
    void OnCreate() override;

private:
    mutable Ref<Rect> rect;
};

}  // namespace scrap

#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class SpriteRenderer;
class Text;

/// Marks on the world map where the boss of a zone stands.
class BossMarker : public Component {
public:
    static void Describe(Fields<BossMarker>& fields);

    void Show();
    void Hide();
    void PrepareToCapture();
    /// Swells by `curve`, shakes and fades away.
    void Capture(const Curve& curve);

    SpriteRenderer& Sprite() const { return *sprite; }

private:
    void OnCreate() override;
    void Grow(float time);

    Ref<SpriteRenderer> sprite;
    Ref<Text> text;
    float startSpriteScale = 1;
};

}  // namespace scrap

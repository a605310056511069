#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class CanvasGroup;
class Text;

/// The no-connection note: it rises, dissolves character by character, and is gone with the last one.
class NoInternetUIPrefab : public Component {
public:
    static void Describe(Fields<NoInternetUIPrefab>& fields);

    void Show();

private:
    void OnCreate() override;
    void OnDisable() override;
    Routine Animate();
    void Dissolve(int character);

    Ref<CanvasGroup> content;
    Ref<Text> noInternetText;
    Color onCharFadeColor;
};

}  // namespace scrap

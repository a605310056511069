/*
 * Declares a popup that is filled from a resource table and a multiplier, and the item component
 * that shows a sprite and an amount for a single resource. The popup passes its two buttons on as
 * public events, so whoever subscribes decides what a press leads to.
 */
#pragma once

#include <string>

#include "economy/catalogue/ResourceType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace scrap {

class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class Sprite;
class Text;

/// One resource of the income popup.
class ResourceItemUI : public Component {
public:
    static void Describe(Fields<ResourceItemUI>& fields);

    void Init(int amount, const Sprite& sprite);
    void SetIcons(const Sprite& sprite);
    void SetAmountText(std::string text);
    // Static, so an amount can be turned into text without an item at hand.
    static std::string ConvertValue(int value);

private:
    Ref<Image> Icon;
    Ref<Image> MiniIcon;
    Ref<Text> AmountText;
};

/// The popup that offers the income of the time away, plain or multiplied for an advertisement.
class OfflineIncomeUI : public Component {
public:
    static void Describe(Fields<OfflineIncomeUI>& fields);

    void Init(const ResourceTable& income, int multiplier);
    void Show();
    void Hide();
    void SetPressable(bool value);

    // Dereferences the field, so `rvButton` must be set before this is called.
    Button& RvButton() const { return *rvButton; }

    Event<> OnRvButtonPressed;
    Event<> OnContinueButtonPressed;

private:
    void RvButton_OnClick();
    void ContinueButton_OnClick();

    Ref<CanvasGroup> content;
    Ref<Button> rvButton;
    Ref<Button> continueButton;
    Ref<Text> rvText;
    std::string rvTextFormat;
    Ref<Object> scrollRect;
    Prefab resourceItemPrefab;
    std::vector<Ref<ParticleSystem>> particles;
};

}  // namespace scrap

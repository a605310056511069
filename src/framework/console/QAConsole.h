#pragma once

#include "economy/catalogue/ResourceType.h"
#include "economy/modifiers/ModifierKey.h"
#include "engine/scene/Component.h"

namespace scrap {

class Button;
class CanvasGroup;
class Dropdown;
class Text;
class TextInput;
class Toggle;

/// The hidden panel for testers, opened by Q or three fingers. While one exists, every kind of advertisement
/// whose switch is off is skipped.
class QAConsole : public Component {
public:
    static void Describe(Fields<QAConsole>& fields);

    /// Null while there is none.
    static QAConsole* Instance();
    /// Both are off at the start of every run.
    static bool& IsInterEnabled();
    static bool& IsRewardedEnabled();

    void Show();
    void Hide();

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void BindSwitch(Toggle& toggle, bool& value);
    void BindCount(TextInput& input, int& count);
    void SetUpResources();
    void SetUpTickets();
    void SetUpModifiers();

    Ref<CanvasGroup> content;
    Ref<Button> closeButton;
    Ref<Text> qualitySettings;
    Ref<Toggle> interToggle;
    Ref<Toggle> rewardedToggle;
    Ref<Button> addSomeResourceButton;
    Ref<TextInput> addSomeResourceCountInput;
    Ref<Dropdown> addSomeResourceTypeDropdown;
    Ref<TextInput> addAllResourceCountInput;
    Ref<Button> addAllResourceButton;
    Ref<Button> removeAllResourceButton;
    Ref<TextInput> addTicketsCountInput;
    Ref<Button> addTicketsButton;
    Ref<Button> removeTicketsButton;
    Ref<TextInput> setModifiersInput;
    Ref<Button> setModifierButton;
    Ref<Dropdown> modifiersDropdown;

    int addSomeResourceCount = 0;
    ResourceType addSomeResourceType = ResourceType::Gold;
    int addAllResourceCount = 0;
    int addTicketsCount = 0;
    float modifierValue = 0;
    ModifierKey modifierKey = ModifierKey::None;
    /// From the end of a fade-in to the end of a fade-out.
    bool isOpened = false;
};

}  // namespace scrap

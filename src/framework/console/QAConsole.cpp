/*
 * Runs a panel through which testers change resources, tickets, modifiers and the two
 * advertisement switches. Start binds each control to a field or to run-wide state, and the
 * buttons later act on whatever those fields hold at the click. Update watches for the opening
 * gesture, and Show and Hide fade the panel and keep isOpened in step with it. The switches live
 * outside the component, so other code can read them without a console.
 */
#include "framework/console/QAConsole.h"

#include <sstream>

#include "economy/catalogue/ResourcesHelpData.h"
#include "economy/inventory/InventoryDataHolder.h"
#include "economy/modifiers/Modifiers.h"
#include "engine/core/RunLocal.h"
#include "engine/input/Input.h"
#include "engine/render/Quality.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "framework/panels/PanelFade.h"
#include "framework/registry/Singleton.h"
#include "framework/save/GlobalSaveData.h"
#include "player/character/PlayerController.h"

namespace scrap {

namespace {

constexpr float fadeTime = 0.5f;
constexpr int moreThanAnyoneHolds = 100'000'000;

// Kept per run rather than in the component, so the static accessors have something to return even
// when no console was created.
struct ConsoleState {
    Ref<QAConsole> instance;
    bool isInterEnabled = false;
    bool isRewardedEnabled = false;
};

/// None unless the whole text, blanks aside, is a number of that type.
template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    std::istringstream stream(text);
    Number number{};
    std::string rest;
    // The second read must fail, which proves that nothing but blanks followed the number. As an
    // int, "12 " gives 12, while "12a" and "1.5" give none because "a" and ".5" are left over.
    // Empty text and numbers too large for the type fail at the first read.
    return stream >> number && !(stream >> rest) ? std::optional(number) : std::nullopt;
}

InventoryDataHolder& PlayerInventory() { return *Singleton::GetSingleton<PlayerController>().inventoryDataHolder; }

}  // namespace

REGISTER_TYPE(QAConsole);

void QAConsole::Describe(Fields<QAConsole>& fields) {
    FIELDS(content, closeButton, qualitySettings, interToggle, rewardedToggle, addSomeResourceButton,
           addSomeResourceCountInput, addSomeResourceTypeDropdown, addAllResourceCountInput, addAllResourceButton,
           removeAllResourceButton, addTicketsCountInput, addTicketsButton, removeTicketsButton, setModifiersInput,
           setModifierButton, modifiersDropdown);
    INSPECT(isOpened);
}

QAConsole* QAConsole::Instance() { return RunLocal<ConsoleState>().instance.Get(); }
bool& QAConsole::IsInterEnabled() { return RunLocal<ConsoleState>().isInterEnabled; }
bool& QAConsole::IsRewardedEnabled() { return RunLocal<ConsoleState>().isRewardedEnabled; }

void QAConsole::OnCreate() { RunLocal<ConsoleState>().instance = this; }

void QAConsole::Start() {
    BindSwitch(*interToggle, IsInterEnabled());
    BindSwitch(*rewardedToggle, IsRewardedEnabled());
    Hide();
    closeButton->OnClick.Subscribe(this, &QAConsole::Hide);
    SetUpResources();
    SetUpTickets();
    SetUpModifiers();
}

void QAConsole::Update() {
    if ((Input::TouchCount() > 2 || Input::WasKeyPressed(Key::Q)) && !isOpened) Show();
    qualitySettings->SetText("Quality level = " + std::to_string(Quality::Level()));
}

void QAConsole::Show() {
    // Rays are blocked from the first frame of the fade, but the controls become interactive only
    // when it ends.
    content->SetBlocksRays(true);
    content->TweenAlpha(1, fadeTime).OnComplete(this, [this] {
        content->SetInteractable(true);
        isOpened = true;
    });
}

void QAConsole::Hide() {
    // isOpened stays true until the fade ends, so the opening gesture cannot call Show on an
    // opened panel that is still fading out.
    FadePanelOut(*content, fadeTime, {this, [this] { isOpened = false; }});
    addSomeResourceTypeDropdown->Collapse();
}

void QAConsole::BindSwitch(Toggle& toggle, bool& value) {
    toggle.OnValueChanged.Subscribe(this, [&value](bool isOn) { value = isOn; });
    // Shows the stored choice, so a console created later in the same run starts with the switches
    // as they were left.
    toggle.SetOn(value);
}

void QAConsole::BindCount(TextInput& input, int& count) {
    input.OnValueChanged.Subscribe(this, [&count](const std::string& text) {
        // Text that is not a whole number leaves the last count in place, and "-50" counts as 50.
        // The value is widened to double first because the lowest int has no positive counterpart
        // in int.
        if (const auto number = ParseNumber<int>(text)) count = TruncateToInt(std::abs(static_cast<double>(*number)));
    });
}

void QAConsole::SetUpResources() {
    // The options are built in the order of this list, so a dropdown index is also an index into
    // it. The handlers capture copies, as the list itself ends with this method.
    const std::vector<ResourceType> types = ValuesOf<ResourceType>();
    std::vector<Dropdown::Option> options;
    for (const ResourceType type : types) options.push_back({NameOf(type), IconOf(type)});
    addSomeResourceTypeDropdown->SetOptions(options);
    addSomeResourceTypeDropdown->OnValueChanged.Subscribe(
        this, [this, types](int index) { addSomeResourceType = types[index]; });
    BindCount(*addSomeResourceCountInput, addSomeResourceCount);
    addSomeResourceButton->OnClick.Subscribe(this, [this] {
        PlayerInventory().AddResource(addSomeResourceType, addSomeResourceCount);
        addSomeResourceTypeDropdown->Collapse();
    });

    BindCount(*addAllResourceCountInput, addAllResourceCount);
    addAllResourceButton->OnClick.Subscribe(this, [this, types] {
        for (const ResourceType type : types) PlayerInventory().AddResource(type, addAllResourceCount);
    });
    removeAllResourceButton->OnClick.Subscribe(this, [types] {
        for (const ResourceType type : types) PlayerInventory().RemoveResource(type, moreThanAnyoneHolds);
    });
}

void QAConsole::SetUpTickets() {
    // The button handlers hold this reference, so the save data must outlive their subscriptions.
    StoredValue<int>& tickets = Singleton::GetSingleton<GlobalSaveData>().data.rewardTickets;
    BindCount(*addTicketsCountInput, addTicketsCount);
    addTicketsButton->OnClick.Subscribe(this, [this, &tickets] {
        // The sum is made in double because two large ints could overflow: 2,000,000,000 twice is
        // 4,000,000,000, beyond a 32-bit int.
        tickets.SetValue(TruncateToInt(static_cast<double>(tickets.Value()) + addTicketsCount));
    });
    removeTicketsButton->OnClick.Subscribe(this, [&tickets] { tickets.SetValue(0); });
}

void QAConsole::SetUpModifiers() {
    const std::vector<ModifierKey> keys = ValuesOf<ModifierKey>();
    std::vector<Dropdown::Option> options;
    for (const ModifierKey key : keys) options.push_back({NameOf(key)});
    modifiersDropdown->SetOptions(options);
    modifiersDropdown->OnValueChanged.Subscribe(this, [this, keys](int index) { modifierKey = keys[index]; });
    setModifiersInput->OnEndEdit.Subscribe(this, [this](std::string text) {
        // A decimal comma is accepted: "1,5" becomes "1.5" and is stored as 1.5. The text is taken
        // by value so that it can be edited here.
        std::ranges::replace(text, ',', '.');
        if (const auto number = ParseNumber<float>(text)) modifierValue = std::abs(*number);
    });
    setModifierButton->OnClick.Subscribe(this, [this] {
        modifiersDropdown->Collapse();
        // The key is None until a modifier is picked, and the button then only collapses the list.
        // With a key picked but no number entered yet, the value sent is 0.
        if (modifierKey != ModifierKey::None)
            Singleton::GetSingleton<Modifiers>().SetModifierValue(modifierKey, modifierValue);
    });
}

}  // namespace scrap

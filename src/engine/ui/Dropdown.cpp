/*
 * Builds the rows from a prefab when the list opens and destroys them when it closes. A click on a
 * row closes the list and passes the row's index to `SetValue`, which shows the choice and raises
 * the event. Whether it is open is kept nowhere but in the active flag of `list`.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Lists.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace scrap {
namespace {

void Show(const Dropdown::Option& option, const Object& holder) {
    if (Object* label = holder.FindBelow("Label")) label->RequireComponent<Text>().SetText(option.text);
    if (Object* icon = holder.FindBelow("Icon")) {
        icon->RequireComponent<Image>().SetSprite(option.icon);
        icon->SetActive(bool(option.icon));
    }
}

}  // namespace

REGISTER_TYPE(Dropdown);

void Dropdown::Option::Describe(Fields<Option>& fields) { FIELDS(text, icon); }

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Base<Button>();
    FIELDS(options, value, list, backdrop, rowParent, row);
    INSPECT(IsExpanded);
}

void Dropdown::Validate() {
    if (!list || !backdrop || !rowParent || !row)
        throw DataError("a drop-down needs list, backdrop, rowParent and row");
}

void Dropdown::OnCreate() {
    Button::OnCreate();
    backdrop->OnClick.Subscribe(this, &Dropdown::Collapse);
    ShowChoice();
}

void Dropdown::SetOptions(std::vector<Option> newOptions) {
    // Open rows carry indices into the old options, so they go first.
    Collapse();
    options = std::move(newOptions);
    value = 0;
    ShowChoice();
}

void Dropdown::SetValue(int index) {
    if (index == value || index < 0 || index >= Count(options)) return;
    value = index;
    ShowChoice();
    OnValueChanged(index);
}

void Dropdown::ShowChoice() const {
    // An index out of range, as when there are no options, shows an empty text and hides the icon.
    Show(value >= 0 && value < Count(options) ? options[value] : Option(), GetObject());
}

bool Dropdown::IsExpanded() const { return list && list->IsActiveSelf(); }

void Dropdown::Click() {
    Expand();
    Button::Click();
}

void Dropdown::Expand() {
    if (IsExpanded() || options.empty()) return;
    list->SetActive(true);
    const int firstRow = Count(rowParent->Children());
    for (int i = 0; i < Count(options); ++i) AddRow(i);
    // The sizes read below count on the new rows being laid out.
    GetRect().RebuildLayout();

    // It opens towards the middle of the screen.
    Rect& listRect = Rect::Of(*list);
    const bool opensUp = GetRect().ScreenCenter().y < Canvas::ScreenSize().y * Canvas::ScreenScale() / 2;
    // Half of both heights together: 40 and 200 give an offset of 120, up or down.
    listRect.SetOffset({0, (GetRect().Size().y + listRect.Size().y) * (opensUp ? 0.5f : -0.5f)});
    // A scroll view that holds the drop-down itself must not move.
    if (auto* scroll = rowParent->GetComponentInParent<ScrollView>(); scroll && scroll->GetObject().IsUnder(*list)) {
        scroll->Reveal(Rect::Of(*rowParent->Children()[firstRow + std::clamp(value, 0, Count(options) - 1)]));
    }
}

void Dropdown::AddRow(int index) {
    Button& button = row.InstantiateAs<Button>(rowParent.Get());
    button.GetObject().SetName(options[index].text);
    Show(options[index], button.GetObject());
    button.OnClick.Subscribe(this, [this, index] {
        // Closing first lets a handler of `OnValueChanged` find the list closed.
        Collapse();
        SetValue(index);
    });
}

void Dropdown::Collapse() {
    if (!IsExpanded()) return;
    for (Object* child : rowParent->Children()) child->Destroy();
    list->SetActive(false);
}

}  // namespace scrap

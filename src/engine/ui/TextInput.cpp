/*
 * Edits a text after a click: a routine takes the frame's keys into `text` until a confirming key,
 * a press elsewhere or refused input ends it. `editing` guards both ends, so typing mode is
 * switched on once and off once.
 */
#include "engine/ui/TextInput.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace scrap {

REGISTER_TYPE(TextInput);

void TextInput::Describe(Fields<TextInput>& fields) {
    fields.Base<Control>();
    FIELDS(text, label, placeholder, maxLength);
    INSPECT(editing);
}

void TextInput::OnCreate() {
    Control::OnCreate();
    ShowText();
}

void TextInput::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    ShowText();
    OnValueChanged(text);
}

void TextInput::Click() {
    if (std::exchange(editing, true)) return;
    Input::SetTyping(true);
    ShowText();
    editRoutine = StartRoutine(Edit());
}

void TextInput::EndEditing() {
    if (!std::exchange(editing, false)) return;
    editRoutine.Stop();
    Input::SetTyping(false);
    ShowText();
    OnEndEdit(text);
}

Routine TextInput::Edit() {
    while (editing) {
        // Waiting first keeps input from the frame of the click out of the text.
        co_await NextFrame();
        TakeKeys();
        const bool pressedElsewhere = Input::WasPointerPressed() && !IsPressed();
        const bool confirmed = Input::WasKeyPressed(Key::Enter) || Input::WasKeyPressed(Key::Escape);
        if (pressedElsewhere || confirmed || !AcceptsInput()) EndEditing();
    }
}

// `maxLength` counts bytes, but whole characters are dropped: with room for one byte, a two-byte
// letter is not added.
void TextInput::TakeKeys() {
    std::string edited = text;
    if (Input::WasKeyPressed(Key::Backspace)) Utf8::DropLast(edited);
    edited += Input::TypedText();
    while (std::ssize(edited) > maxLength) Utf8::DropLast(edited);
    SetText(std::move(edited));
}

void TextInput::ShowText() const {
    // The cursor is only in the label, not in `text`.
    if (label) label->SetText(editing ? text + "|" : text);
    if (placeholder) placeholder->SetActive(text.empty() && !editing);
}

}  // namespace scrap

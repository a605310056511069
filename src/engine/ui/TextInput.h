#pragma once

#include "engine/ui/Control.h"

namespace scrap {

class Text;

/// One line to type in. Editing starts with a press and ends with Enter, Escape or a press elsewhere.
class TextInput : public Control {
public:
    static void Describe(Fields<TextInput>& fields);

    const std::string& GetText() const { return text; }
    /// Raises `OnValueChanged` when that is a change.
    void SetText(std::string value);
    bool IsEditing() const { return editing; }
    void EndEditing();

    Event<std::string> OnValueChanged;
    Event<std::string> OnEndEdit;

protected:
    void OnCreate() override;
    void OnDisable() override { EndEditing(); }
    void Click() override;

private:
    Routine Edit();
    void TakeKeys();
    void ShowText() const;

    std::string text;
    Ref<Text> label;
    /// Optional; it shows while the field is empty.
    Ref<Object> placeholder;
    int maxLength = 24;

    bool editing = false;
    RoutineHandle editRoutine;
};

}  // namespace scrap

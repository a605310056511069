#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"

namespace scrap {

/// A button that opens a list to choose from. It and every row show an option in the objects "Label" and "Icon".
class Dropdown : public Button {
public:
    struct Option {
        static void Describe(Fields<Option>& fields);

        std::string text;
        Sprite icon{};
    };

    static void Describe(Fields<Dropdown>& fields);

    /// Shows the first one, without an event.
    void SetOptions(std::vector<Option> newOptions);
    int Value() const { return value; }
    /// Raises `OnValueChanged` when that is a change.
    void SetValue(int index);

    void Expand();
    void Collapse();
    bool IsExpanded() const;

    Event<int> OnValueChanged;

protected:
    void Validate() override;
    void OnCreate() override;
    void OnDisable() override { Collapse(); }
    void Click() override;

private:
    void ShowChoice() const;
    void AddRow(int index);

    std::vector<Option> options;
    int value = 0;
    /// The list is inactive while closed; `backdrop`, in it, closes it. Rows are named after their options.
    Ref<Object> list;
    Ref<Button> backdrop;
    Ref<Object> rowParent;
    Prefab row;
};

}  // namespace scrap

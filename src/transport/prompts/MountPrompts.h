#pragma once

#include "framework/panels/AnchoredPanel.h"

namespace scrap {

class Button;

/// A prompt over a cart or a dock. It goes by itself when its anchor does, as in a location load.
class TransportPrompt : public AnchoredPanel {
protected:
    /// At `uiPosition`.
    void ShowPrompt();
    void HidePrompt();
    virtual void DropActions() = 0;

private:
    void Update() override;

    bool isShown = false;
};

/// A prompt with a button to mount and one to dismount, of which one shows at a time. Either hide fades all of it.
class MountPromptBase : public TransportPrompt {
public:
    static void Describe(Fields<MountPromptBase>& fields);

protected:
    void ListenToButtons();
    /// Each shows at `uiPosition` what the last show event asked for.
    void ShowMountUI();
    void ShowDismountUI();
    void HideMountUI();
    void HideDismountUI();
    /// What the show events of both kinds of prompt do: keep the anchor and the action, then show.
    void ShowMountUIAt(Ref<Object> anchor, Action action);
    void ShowDismountUIAt(Ref<Object> anchor, Action action);

    Action OnMountAction;
    Action OnDismountAction;

private:
    void DropActions() override { OnMountAction = OnDismountAction = nullptr; }
    void OnMountButtonClick() { OnMountAction(); }
    void OnDismountButtonClick() { OnDismountAction(); }

    Ref<CanvasGroup> mountUI;
    Ref<CanvasGroup> dismountUI;
    Ref<Button> mountButton;
    Ref<Button> dismountButton;
};

/// Take hold of a cart, or let go of it.
class CartMountUI : public MountPromptBase {
public:
    static void Describe(Fields<CartMountUI>& fields);

private:
    void Start() override;
    void UIController_OnShowCartMountUI(Ref<Object> anchor, Action action) { ShowMountUIAt(anchor, std::move(action)); }
    void UIController_OnHideCartMountUI() { HideMountUI(); }
    void UIController_OnShowCartDismountUI(Ref<Object> anchor, Action action) {
        ShowDismountUIAt(anchor, std::move(action));
    }
    void UIController_OnHideCartDismountUI() { HideDismountUI(); }
};

/// Board a boat, or leave it.
class BoatMountUI : public MountPromptBase {
public:
    static void Describe(Fields<BoatMountUI>& fields);

private:
    void Start() override;
    void UIController_OnShowBoatMountUI(Ref<Object> anchor, Action action) { ShowMountUIAt(anchor, std::move(action)); }
    void UIController_OnHideBoatMountUI() { HideMountUI(); }
    void UIController_OnShowBoatDismountUI(Ref<Object> anchor, Action action) {
        ShowDismountUIAt(anchor, std::move(action));
    }
    void UIController_OnHideBoatDismountUI() { HideDismountUI(); }
};

/// Call a boat to the dock.
class DockCanvasUI : public TransportPrompt {
public:
    static void Describe(Fields<DockCanvasUI>& fields);

private:
    void Start() override;
    void DropActions() override { OnSpawnBoatAction = nullptr; }
    void UIController_OnSpawnBoatUIShow(Ref<Object> anchor, Action action);
    void UIController_OnSpawnBoatUIHide() { HideSpawnBoatUI(); }
    void ShowSpawnBoatUI() { ShowPrompt(); }
    void HideSpawnBoatUI() { HidePrompt(); }
    void OnSpawnBoatButtonClick() { OnSpawnBoatAction(); }

    Ref<Button> spawnBoatButton;
    Action OnSpawnBoatAction;
};

}  // namespace scrap

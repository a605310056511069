/*
 * Answers each event of the UI controller with a fresh note, made from the prefab under the
 * configured parent.
 */
#include "framework/ads/NoInternetUIPopUp.h"

#include "engine/ui/Rect.h"
#include "framework/ads/NoInternetUIPrefab.h"
#include "framework/hub/UIController.h"
#include "framework/registry/Singleton.h"

namespace scrap {

REGISTER_TYPE(NoInternetUIPopUp);

void NoInternetUIPopUp::Describe(Fields<NoInternetUIPopUp>& fields) {
    FIELDS(noInternetUIPrefab, noInternetUIPrefabParrent);
}

void NoInternetUIPopUp::Start() {
    uIController = Singleton::GetSingleton<UIController>();
    uIController->OnShowNoInternetUIPopUp.Subscribe(this, &NoInternetUIPopUp::Show);
}

void NoInternetUIPopUp::Show(Vector2 position) {
    auto& note = noInternetUIPrefab.InstantiateAs<NoInternetUIPrefab>(noInternetUIPrefabParrent.Get());
    // Placed before it is shown, because the note works out its rise from the position it has when
    // its animation begins.
    Rect::Of(note.GetObject()).PlaceAtScreenPoint(position);
    note.Show();
}

}  // namespace scrap

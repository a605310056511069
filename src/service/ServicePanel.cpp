/*
 * Opens a panel from a prefab and reports once how it ended. The close button, a choice, the
 * countdown and outside destruction all lead to Close, which hands the outcome to the action given
 * to Open.
 */
#include "service/ServicePanel.h"

#include "engine/core/Lists.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace scrap {

REGISTER_TYPE(ServicePanel);

void ServicePanel::Describe(Fields<ServicePanel>& fields) {
    FIELDS(card, closeButton, choices, duration, progressBar, countdownText);
}

ServicePanel& ServicePanel::Open(const std::string& prefab, std::function<void(int)> onClose) {
    auto& panel = Prefab(prefab).InstantiateAs<ServicePanel>();
    panel.GetObject().KeepAcrossScenes();
    panel.onClose = std::move(onClose);
    return panel;
}

void ServicePanel::OnCreate() {
    closeButton->OnClick.Subscribe(this, [this] { Close(dismissed); });
    // The first button reports 1, which keeps 0 free for a dismissal.
    for (int i = 0; i < Count(choices); ++i) choices[i]->OnClick.Subscribe(this, [this, i] { Close(i + 1); });
    card->SetLocalScale(0.8f);
    card->TweenScale(1, 0.25f).SetEase(Ease::OutBack).SetClock(Clock::Real);
    if (duration > 0) StartRoutine(CountDown());
}

void ServicePanel::OnDestroy() {
    if (!Scenes::IsShuttingDown()) Close(dismissed);
}

Routine ServicePanel::CountDown() {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::RealDelta()) {
        progressBar->SetFill(elapsed / duration);
        // Rounded up, so 3.8 seconds left reads 4 and the last second reads 1, not 0.
        countdownText->SetText(fmt::format("{:.0f}", std::ceil(duration - elapsed)));
        co_await NextFrame();
    }
    Close(ranOut);
}

void ServicePanel::Close(int outcome) {
    GetObject().Destroy();
    // The action is taken out before it runs, so a further Close, such as the one from OnDestroy,
    // finds nothing to call.
    if (const auto action = std::exchange(onClose, {})) action(outcome);
}

}  // namespace scrap

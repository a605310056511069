/*
 * Connects a trader's events to his lines. Greetings and farewells pass through Greet, which asks
 * dialogAvailable, while the lines about trade go straight to the bubble.
 */
#include "characters/speech/TraiderDialogEnabler.h"

#include "characters/people/TraiderController.h"

namespace scrap {

REGISTER_TYPE(TraiderDialogEnabler);

void TraiderDialogEnabler::Describe(Fields<TraiderDialogEnabler>& fields) {
    fields.Base<CharacterDialogEnablerBase>();
    FIELDS(onPlayerEnterInLookAreaDialogs, onPlayerExitFromLookAreaDialogs, onTradeStartDialogs, onNoEnoughMoneyDialogs,
           traider, dialogAvailable);
    ACTIONS(EnableDialogs);
}

void TraiderDialogEnabler::OnCreate() {
    traider->OnPlayerEnterInLookArea.Subscribe(this, [this] { Greet(onPlayerEnterInLookAreaDialogs); });
    traider->OnPlayerExitFromLookArea.Subscribe(this, [this] { Greet(onPlayerExitFromLookAreaDialogs); });
    // Waits behind a greeting that is still on show, whereas the complaint about money below
    // replaces whatever is being said.
    traider->OnTradeStart.Subscribe(this, [this] { SayNext(onTradeStartDialogs); });
    traider->OnNoEnoughMoney.Subscribe(this, [this] { Say(onNoEnoughMoneyDialogs); });
}

void TraiderDialogEnabler::Greet(const Lines& lines) {
    if (dialogAvailable) Say(lines);
}

}  // namespace scrap

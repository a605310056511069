#pragma once

#include "characters/speech/CharacterDialogEnablerBase.h"

namespace scrap {

class TraiderController;

/// What a trader says.
class TraiderDialogEnabler : public CharacterDialogEnablerBase {
public:
    static void Describe(Fields<TraiderDialogEnabler>& fields);

    void EnableDialogs() { dialogAvailable = true; }

private:
    void OnCreate() override;

    void Greet(const Lines& lines);

    Lines onPlayerEnterInLookAreaDialogs;
    Lines onPlayerExitFromLookAreaDialogs;
    Lines onTradeStartDialogs;
    Lines onNoEnoughMoneyDialogs;
    Ref<TraiderController> traider;
    /// Whether he says hello and goodbye; he always talks business.
    bool dialogAvailable = true;
};

}  // namespace scrap

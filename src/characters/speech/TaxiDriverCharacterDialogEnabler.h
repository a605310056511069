#pragma once

#include "characters/speech/CharacterDialogEnablerBase.h"

namespace scrap {

class TaxiDriverController;

/// What a taxi driver says. While his taxi is broken he has no small talk.
class TaxiDriverCharacterDialogEnabler : public CharacterDialogEnablerBase {
public:
    static void Describe(Fields<TaxiDriverCharacterDialogEnabler>& fields);

private:
    void OnCreate() override;

    void Driver_OnPlayerEnterInLookArea();
    void Driver_OnPlayerExitFromLookArea();
    void Driver_OnPlayerEnterInDriveArea();
    void Driver_OnMoveStart();
    void Driver_OnMoveEnd();
    void Driver_OnBrokenTaxi();
    void Driver_OnReapiredTaxi();

    Lines onPlayerEnterInLookAreaDialogs;
    Lines onPlayerEnterInDriveAreaDialogs;
    Lines onMoveTaxiEndDialogs;
    Lines onBrokenTaxiDialogs;
    Lines onRepairDialogs;
    Ref<TaxiDriverController> taxiDriver;
    bool isBroken = false;
};

}  // namespace scrap

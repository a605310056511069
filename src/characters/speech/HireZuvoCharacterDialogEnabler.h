/*
 * Declares a speaker that holds one list of lines for each outcome at a hiring spot.
 */
#pragma once

#include "characters/speech/CharacterDialogEnablerBase.h"

namespace scrap {

class HireZuvoCharacterController;

/// What somebody who waits to be hired says.
class HireZuvoCharacterDialogEnabler : public CharacterDialogEnablerBase {
public:
    static void Describe(Fields<HireZuvoCharacterDialogEnabler>& fields);

private:
    void OnCreate() override;

    Lines onPlayerEnterInLookAreaOnCanHideDialogs;
    Lines onPlayerEnterInLookAreaOnNotCanHideDialogs;
    Lines onHiredDialogs;
    // OnCreate uses it unchecked, so content has to name one.
    Ref<HireZuvoCharacterController> hireHopeController;
};

}  // namespace scrap

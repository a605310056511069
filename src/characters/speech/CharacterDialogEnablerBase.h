#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class DialogBable;

/// Base of the components that decide what a character says, and when. They subscribe when they are created,
/// so they hear what their character does in its start hook, and hear of a visitor before it reacts.
class CharacterDialogEnablerBase : public Component {
public:
    using Lines = std::vector<std::string>;

    static void Describe(Fields<CharacterDialogEnablerBase>& fields);

protected:
    void Validate() override;

    /// Says one of the lines, in place of whatever was being said.
    void Say(const Lines& lines);
    /// Says one of the lines after those that are waiting.
    void SayNext(const Lines& lines);
    /// Finishes the line on show and says no more.
    void FallSilent();

    /// The one below its object, unless content names another.
    Ref<DialogBable> dialogBable;
};

}  // namespace scrap

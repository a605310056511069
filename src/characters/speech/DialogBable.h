#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class Text;

/// The speech bubble over a character (prefabs/people/bubble). It shows its queued lines one after another.
class DialogBable : public Component {
public:
    static void Describe(Fields<DialogBable>& fields);

    /// Queues a line, and pops the bubble up unless it is open.
    void AddDialog(std::string text);
    /// The line on show stays for the rest of its time, unless another is added.
    void ClearDialogList();
    /// Empties the queue and shrinks away at once.
    void HideAnimation();
    /// Shows a line at once, whatever the time.
    void SetText(const std::string& text, float time = 0);

    /// The last line has had its time.
    Event<> OnDialogEnd;

private:
    void OnEnable() override;

    void Open();
    void Unfold();
    void StartLines();
    Routine ShowLines();
    void FinishHiding();

    Ref<Object> content;
    Ref<Text> dialogText;
    /// The first is the one on show.
    std::vector<std::string> dialogsList;
    RoutineHandle dialogRoutine;
    bool isOpenNow = false;
};

}  // namespace scrap

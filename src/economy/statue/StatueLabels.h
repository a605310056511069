#pragma once

#include "engine/scene/Component.h"
#include "framework/save/IGetUniqueId.h"

namespace scrap {

class Text;

/// The label with the statue's level.
class StatueLevelUI : public Component {
public:
    static void Describe(Fields<StatueLevelUI>& fields);

    void Init(int level) { SetLevelText(level); }
    void SetLevelText(int level);
    void Show() { content->SetActive(true); }
    void Hide() { content->SetActive(false); }

private:
    Ref<Object> content;
    Ref<Text> levelText;
    std::string levelTextFormat = "等级 {0}";
};

/// The countdown of a build. It runs on game time and keeps no record.
class StatueTimer : public Component, public IGetUniqueId {
public:
    static void Describe(Fields<StatueTimer>& fields);

    /// Less than a second is over inside the call.
    void SetTimer(double timeInMinutes);
    void Show();
    void Hide() { content->SetActive(false); }

    Action OnTimeIsOver;

private:
    Routine CountDown();
    void WriteTime();

    Ref<Object> content;
    Ref<Text> timerText;
    /// Takes hours, minutes and seconds; days are not shown.
    std::string timerFormat = "{0}:{1}:{2}";
    /// In seconds.
    std::int64_t remainTime = 0;
    /// What a tick of the countdown takes off.
    static constexpr std::int64_t subTime = 1;
    RoutineHandle timerRoutine;
};

}  // namespace scrap

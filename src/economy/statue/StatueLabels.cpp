/*
 * Writes the statue's level and the countdown of a build into their labels. SetTimer turns minutes
 * into seconds and starts a coroutine that rewrites the time every second and calls OnTimeIsOver
 * at zero.
 */
#include "economy/statue/StatueLabels.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace scrap {

REGISTER_TYPE(StatueLevelUI);
REGISTER_TYPE(StatueTimer);

namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;

std::string TwoDigits(std::int64_t value) { return Format("{0:00}", static_cast<int>(value)); }

}  // namespace

void StatueLevelUI::Describe(Fields<StatueLevelUI>& fields) { FIELDS(content, levelText, levelTextFormat); }

void StatueLevelUI::SetLevelText(int level) { levelText->SetText(Format(levelTextFormat, level)); }

void StatueTimer::Describe(Fields<StatueTimer>& fields) {
    FIELDS(content, timerText, timerFormat);
    fields.Add<&StatueTimer::uniqueIdentificator>("uniqueId");
}

void StatueTimer::SetTimer(double timeInMinutes) {
    // The cast drops any fraction of a second: 1.51 minutes is 90.6 seconds and counts from 90.
    remainTime = static_cast<std::int64_t>(timeInMinutes * minute);
    Show();
}

void StatueTimer::Show() {
    content->SetActive(true);
    // Both countdowns would take seconds off the same remainTime, so the old one ends first.
    timerRoutine.Stop();
    timerRoutine = StartRoutine(CountDown());
}

Routine StatueTimer::CountDown() {
    for (; remainTime > 0; remainTime -= subTime) {
        WriteTime();
        co_await Seconds(subTime);
    }
    Log::Info("ONTIMEUOPGRADED INVOKE");
    OnTimeIsOver();
}

void StatueTimer::WriteTime() {
    // 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, shown as 02:03:04.
    timerText->SetText(Format(timerFormat, TwoDigits(remainTime % day / hour), TwoDigits(remainTime % hour / minute),
                              TwoDigits(remainTime % minute)));
}

}  // namespace scrap

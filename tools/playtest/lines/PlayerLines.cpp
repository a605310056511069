/*
 * Plays the part of the person at the controls, turning script words into waiting, stick, pointer,
 * key and text input through the driver.
 */
#include "engine/input/Input.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace scrap {
namespace {

void Wait(Driver& driver, ScriptWords& words) { driver.Play(words.Float()); }

void Stick(Driver& driver, ScriptWords& words) {
    // Read in a statement of its own, since C++ does not fix the order in which a call's arguments
    // are evaluated.
    const Vector2 value = words.Point2();
    driver.Stick(value, words.Float());
}

void Tap(Driver& driver, ScriptWords& words) { driver.Tap(words.Word()); }

void Drag(Driver& driver, ScriptWords& words) {
    const Vector2 from = Driver::ScreenPointOf(Driver::FindObject(words.Word()));
    // An offset, not a target: from (200, 300), a drag by (50, 0) ends at (250, 300).
    const Vector2 by = words.Point2();
    driver.Drag(from, from + by, words.Float());
}

void PressKey(Driver& driver, ScriptWords& words) {
    const std::string key = words.Word();
    driver.PressKey(key, words.IsEmpty() ? 0 : words.Float());
}

void Type(Driver& driver, ScriptWords& words) {
    // The rest of the line is fed whole, spaces included, and then one step is played.
    Input::FeedText(words.Rest());
    driver.Step();
}

void Restart(Driver& driver, ScriptWords& words) { driver.Restart(words.IsEmpty() ? 0 : words.Number()); }

const ScriptLines lines{
    {"wait SECONDS", Wait},
    {"stick X Y SECONDS", Stick},
    {"tap PATH", Tap},
    {"drag PATH DX DY SECONDS", Drag},
    {"key K [SECONDS]", PressKey},
    {"type TEXT", Type},
    {"restart SECONDS_AWAY", Restart},
};

}  // namespace
}  // namespace scrap

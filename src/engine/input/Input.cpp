/*
 * Turns fed events into a picture of touches, keys, text and pointer that holds still for a frame.
 * The Feed functions only queue closures; Update clears what lasts one frame, then runs the queue
 * in order until an entry gives false. That entry stays at the front and is tried again at the
 * next Update. So a press and release fed together show as Began in one frame and Ended in the
 * next, and the touch is gone in the third.
 */
#include "engine/input/Input.h"

#include <deque>
#include <functional>
#include <set>

#include "engine/core/Lists.h"
#include "engine/core/RunLocal.h"

namespace scrap::Input {
namespace {

struct Devices {
    /// What was fed, in order. An entry that gives false must wait for the next frame, with all behind it.
    std::deque<std::function<bool()>> pending;
    // In order of pressing; the front one answers the pointer queries.
    std::vector<Touch> touches;
    std::set<Key> heldKeys;
    std::set<Key> pressedKeys;
    std::string typed;
    Vector2 pointer{0};
    Vector2 direction{0};
    float wheel = 0;
    bool hasSeenFinger = false;
    bool typing = false;
};

Devices& State() { return RunLocal<Devices>(); }

Touch* FindTouch(int fingerId) {
    for (Touch& touch : State().touches) {
        if (touch.fingerId == fingerId) return &touch;
    }
    return nullptr;
}

bool ApplyPress(int fingerId, Vector2 position) {
    // A repeated press of a finger that is down is dropped. One that follows a release waits until
    // Update has removed the ended touch, so that it gets a Began of its own.
    if (const Touch* touch = FindTouch(fingerId)) return touch->phase != TouchPhase::Ended;
    State().touches.push_back({fingerId, position, TouchPhase::Began});
    State().hasSeenFinger |= fingerId != mouseFinger;
    return true;
}

bool ApplyMove(int fingerId, Vector2 position) {
    // The mouse moves the pointer with no button down too. A move that has to wait merely sets it
    // again when retried.
    if (fingerId == mouseFinger) State().pointer = position;
    Touch* touch = FindTouch(fingerId);
    if (!touch || touch->phase == TouchPhase::Ended || touch->position == position) return true;
    // Began must stay visible for a whole frame. Later moves in one frame don't wait: they
    // overwrite each other, and the last position wins.
    if (touch->phase == TouchPhase::Began) return false;
    *touch = {fingerId, position, TouchPhase::Moved};
    return true;
}

bool ApplyRelease(int fingerId, Vector2 position) {
    Touch* touch = FindTouch(fingerId);
    if (!touch) return true;
    if (touch->phase == TouchPhase::Began) return false;
    *touch = {fingerId, position, TouchPhase::Ended};
    return true;
}

/// Queues a change that never has to wait.
void Feed(std::function<void()> change) {
    State().pending.push_back([change] {
        change();
        return true;
    });
}

float KeyAxis(Key less, Key otherLess, Key more, Key otherMore) {
    // Two held keys for the same side count once, and opposite sides cancel out to 0.
    return static_cast<float>((IsKeyHeld(more) || IsKeyHeld(otherMore)) - (IsKeyHeld(less) || IsKeyHeld(otherLess)));
}

}  // namespace

const std::vector<Touch>& Touches() { return State().touches; }
int TouchCount() { return Count(Touches()); }
bool IsTouchSupported() { return State().hasSeenFinger; }
Vector2 PointerPosition() { return State().pointer; }
bool WasPointerPressed() { return !Touches().empty() && Touches().front().phase == TouchPhase::Began; }
bool IsPointerHeld() { return !Touches().empty() && Touches().front().phase != TouchPhase::Ended; }
float Wheel() { return State().wheel; }
bool IsKeyHeld(Key key) { return State().heldKeys.contains(key); }
bool WasKeyPressed(Key key) { return State().pressedKeys.contains(key); }
const std::string& TypedText() { return State().typed; }
bool IsTyping() { return State().typing; }
void SetTyping(bool value) { State().typing = value; }

Vector2 Direction() {
    Vector2 direction = State().direction;
    // While text is typed, letters must not steer; the fed direction still counts.
    if (!IsTyping()) {
        direction.x += KeyAxis(Key::A, Key::Left, Key::D, Key::Right);
        direction.y += KeyAxis(Key::S, Key::Down, Key::W, Key::Up);
    }
    // Only shortens: (1, 1) becomes about (0.71, 0.71), while a length of 0.5 stays as it is.
    return direction / std::max(1.0f, glm::length(direction));
}

void FeedPress(int fingerId, Vector2 position) {
    State().pending.push_back([=] { return ApplyPress(fingerId, position); });
}

void FeedMove(int fingerId, Vector2 position) {
    State().pending.push_back([=] { return ApplyMove(fingerId, position); });
}

void FeedRelease(int fingerId, Vector2 position) {
    State().pending.push_back([=] { return ApplyRelease(fingerId, position); });
}

void FeedWheel(float notches) {
    Feed([=] { State().wheel += notches; });
}

void FeedKey(Key key, bool isDown) {
    Feed([=] {
        if (isDown) {
            State().heldKeys.insert(key);
            // Kept apart from the held keys, so a key that goes down and up within one frame still
            // counts as pressed.
            State().pressedKeys.insert(key);
        } else {
            State().heldKeys.erase(key);
        }
    });
}

void FeedText(std::string_view text) {
    // Copies the text, since the view may be dead by the time Update runs this.
    Feed([typed = std::string(text)] { State().typed += typed; });
}

void FeedDirection(Vector2 direction) {
    Feed([=] { State().direction = direction; });
}

void FeedReleaseAll() {
    State().pending.push_back([] {
        State().heldKeys.clear();
        bool allReleased = true;
        // The &= has no short cut, so every touch is tried even after one has to wait.
        // ApplyRelease changes touches in place, which keeps this loop valid.
        for (const Touch& touch : Touches()) allReleased &= ApplyRelease(touch.fingerId, touch.position);
        return allReleased;
    });
}

void Update() {
    Devices& state = State();
    // Must come before the phases are reset, which would turn ended touches back into resting
    // ones.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) touch.phase = TouchPhase::Stationary;
    state.pressedKeys.clear();
    state.typed.clear();
    state.wheel = 0;

    while (!state.pending.empty() && state.pending.front()()) state.pending.pop_front();
    // The oldest touch overrides the mouse position; with no touch left, the pointer stays where
    // it was.
    if (!state.touches.empty()) state.pointer = state.touches.front().position;
}

}  // namespace scrap::Input

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace scrap {

NAMED_ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Up, Down, Left, Right,
           Space, Enter, Escape, Backspace);

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, or the held mouse button. It is listed once more, as `Ended`, after its release.
struct Touch {
    int fingerId = 0;
    Vector2 position{0};
    TouchPhase phase = TouchPhase::Began;
};

/// The state of the devices in this frame. Positions are pixels from the bottom left corner, Y up.
namespace Input {

/// The finger of the primary mouse button; real fingers count from 0.
constexpr int mouseFinger = -1;

const std::vector<Touch>& Touches();
int TouchCount();
/// True once a real finger has touched the screen.
bool IsTouchSupported();

/// The pointer is the mouse, or the first finger.
Vector2 PointerPosition();
bool WasPointerPressed();
bool IsPointerHeld();
/// Notches turned in this frame; away from the player is positive.
float Wheel();

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
/// UTF-8 typed in this frame.
const std::string& TypedText();
/// Where WASD, the arrows or `FeedDirection` point; at most 1 long.
Vector2 Direction();

/// While a text field has the focus, a device without keys should show its keyboard.
bool IsTyping();
void SetTyping(bool value);

// The window or a driver feeds these at any time. They show in the next frame, except that a release
// always comes a frame after its press, so that no tap is lost.

void FeedPress(int fingerId, Vector2 position);
/// Also for the mouse while no button is held.
void FeedMove(int fingerId, Vector2 position);
void FeedRelease(int fingerId, Vector2 position);
void FeedWheel(float notches);
/// A press of a key that is already held counts as a repeat.
void FeedKey(Key key, bool isDown);
void FeedText(std::string_view text);
/// An analogue direction for the stick; it holds until the next call.
void FeedDirection(Vector2 direction);
/// Lets go of everything, as when the window loses the focus.
void FeedReleaseAll();

/// Only the engine calls it.
void Update();

}  // namespace Input

}  // namespace scrap

// What the player does: one pointer, the back key and typing. Points are screen pixels from the bottom left.
// Main thread only.
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Geometry.h"

namespace zezavedi {

class SceneObject;

enum class EditKey { Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Paste };

/// How the window, the driver and the tests report input. Events wait for the next frame's input stage and
/// keep their order. A frame sees at most one press and its release; what follows waits for the next.
namespace InputFeed {

void PointerDown(Vec2 point);
void PointerMove(Vec2 point);
void PointerUp(Vec2 point);
/// The pointer has left the window, so it hovers over nothing.
void PointerLeave();
/// In notches, at the pointer's position. Positive is up, or to the right.
void Wheel(Vec2 notches);
void Back();
/// UTF-8.
void Text(std::string text);
void Key(EditKey key);

}  // namespace InputFeed

/// The state of input as of this frame.
namespace Input {

Vec2 PointerPosition();
bool IsPointerPressed();
bool WasPointerPressedThisFrame();
bool WasPointerReleasedThisFrame();
bool WasBackPressedThisFrame();

/// Makes an overlay modal for as long as it is active and alive: only it and its descendants get pointer
/// events and typing, `onBack` gets the back key, and the queries above report nothing. Of several, the
/// one with the highest sorting order wins, and then the latest.
void Capture(SceneObject& overlay, Action onBack = {});
bool IsCaptured();

/// The object that typing goes to, or null. A press selects what it hits, if that can be selected.
SceneObject* Selection();
void Select(SceneObject* object);

/// For the engine: the input stage of a frame, and whether events wait for it.
void Process();
bool HasEventsWaiting();
/// For the engine: ends a press at once, without a click, and forgets the events that wait.
void Interrupt();

}  // namespace Input

}  // namespace zezavedi

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/maths.h"
#include "platform/base/ref.h"

namespace Brantel {

class SceneObject;
class TextLabel;

/// Questions about what a player sees and can reach, for test drivers and content checks. They need no GL context.
namespace UiQueries {

/// The part of the object's rectangle that its masks and the screen leave, in pixels. Nothing when it is inactive,
/// faded out, cut off, scaled away or on no canvas that is on screen.
std::optional<Rect> VisibleRect(SceneObject& object);
std::optional<Vector2> ScreenCenter(SceneObject& object);

/// The nearest object at or above this one that handles presses or taps, or null.
Ref<SceneObject> TapReceiver(SceneObject& object);
/// Where a finger reaches the object: its centre, or else a point towards a corner. Nothing when it is hidden or
/// covered.
std::optional<Vector2> TapPoint(SceneObject& object);
/// What a finger at the object's centre hits in its stead; null when that reaches the object or hits nothing.
Ref<SceneObject> CoveredBy(SceneObject& object);
/// The receivers that a finger can reach now, from back to front.
std::vector<Ref<SceneObject>> Tappable();

/// The labels that show something on screen, covered or not, from back to front; and their texts without tags.
std::vector<Ref<TextLabel>> VisibleLabels();
std::vector<std::string> VisibleTexts();

/// One line for each label at or below `root`, inactive ones aside, that overflows or lacks a glyph. Lays `root` out
/// first.
std::vector<std::string> TextFaults(SceneObject& root);

}  // namespace UiQueries

}  // namespace Brantel

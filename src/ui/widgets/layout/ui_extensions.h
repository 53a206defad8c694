#pragma once

#include <array>

#include "platform/base/maths.h"

namespace Brantel {
class Camera;
class LayoutElement;
class RectTransform;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

namespace UIExtensions {

void CopyLayout(LayoutElement& target, const LayoutElement& source);
/// In world x and y.
Rect GetWorldRect(const RectTransform& rect);
/// The same into the caller's corners and rectangle, for a loop that keeps them from call to call.
void GetWorldRectNoAlloc(const RectTransform& rect, std::array<Vector3, 4>& corners, Rect& worldRect);
/// The rectangle in the local space of `target`. It holds even while an ancestor of both is scaled to nothing, as at
/// the start of a view's transition.
Rect GetLocalRectRelativeTo(const RectTransform& source, const Transform& target);
/// Whether they overlap on screen by a pixel or more on each axis. No viewport means the whole screen.
bool IsInsideViewport(const RectTransform& target, const Camera* camera, const RectTransform* viewport);

}  // namespace UIExtensions

}  // namespace Brantel::Vovezur

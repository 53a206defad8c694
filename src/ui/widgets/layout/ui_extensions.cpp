#include "ui/widgets/layout/ui_extensions.h"

#include "platform/canvas/layout/layout_element.h"
#include "platform/device/screen.h"

namespace Brantel::Vovezur {
namespace {

Matrix4 ToAncestor(const SceneObject* object, const SceneObject* ancestor) {
    Matrix4 matrix(1);
    for (; object != ancestor; object = object->ParentPointer()) {
        const Transform& pose = object->GetTransform();
        // Rectangles are flat, so content often leaves their z scale at 0.
        const Vector3 scale(pose.LocalScale().x, pose.LocalScale().y, 1);
        matrix = Math::Compose(pose.LocalPosition(), pose.LocalRotation(), scale) * matrix;
    }
    return matrix;
}

Rect Transformed(const Rect& rect, const Matrix4& matrix) {
    return Rect::FromMinMax(Math::TransformPoint(matrix, Vector3(rect.Min(), 0)),
                            Math::TransformPoint(matrix, Vector3(rect.Max(), 0)));
}

}  // namespace

void UIExtensions::CopyLayout(LayoutElement& target, const LayoutElement& source) {
    target.SetIgnoreLayout(source.IgnoresLayout());
    for (const RectAxis axis : {kAxisX, kAxisY}) {
        target.SetMin(axis, source.Min(axis));
        target.SetPreferred(axis, source.Preferred(axis));
        target.SetFlexible(axis, source.Flexible(axis));
    }
    target.SetPriority(source.Priority());
}

Rect UIExtensions::GetWorldRect(const RectTransform& rect) {
    return Transformed(rect.LocalRect(), rect.LocalToWorld());
}

void UIExtensions::GetWorldRectNoAlloc(const RectTransform& rect, std::array<Vector3, 4>& corners, Rect& worldRect) {
    corners = rect.WorldCorners();
    worldRect = Rect::FromMinMax(corners[0], corners[2]);
}

Rect UIExtensions::GetLocalRectRelativeTo(const RectTransform& source, const Transform& target) {
    SceneObject* common = &source.GetObject();
    while (common != nullptr && !target.GetObject().IsDescendantOf(common)) {
        common = common->ParentPointer();
    }
    return Transformed(source.LocalRect(),
                       glm::inverse(ToAncestor(&target.GetObject(), common)) * ToAncestor(&source.GetObject(), common));
}

bool UIExtensions::IsInsideViewport(const RectTransform& target, const Camera* camera, const RectTransform* viewport) {
    // The screen itself rather than the safe-area provider's copy of its size, which is 0 x 0 until the provider's
    // first refresh: an element asked about before then, as in the first frame of a screen, would read as out of view.
    const Rect view = viewport != nullptr ? viewport->ScreenRect(camera) : Rect::FromMinMax({0, 0}, Screen::Size());
    const Rect shown = target.ScreenRect(camera);
    return glm::all(glm::lessThanEqual(shown.Min(), view.Max() - 1.0f)) &&
           glm::all(glm::greaterThanEqual(shown.Max(), view.Min() + 1.0f));
}

}  // namespace Brantel::Vovezur

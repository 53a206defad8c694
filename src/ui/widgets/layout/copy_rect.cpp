/*
 * Polls the source rectangle on every update and copies its width, its height or both.
 */
#include "ui/widgets/layout/copy_rect.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(CopyRect) {
    FIELD(_sourceRect);
    FIELD(_copyWidth);
    FIELD(_copyHeight);
}

void CopyRect::OnUpdate() {
    RectTransform& own = GetRectTransform();
    for (const RectAxis axis : {kAxisX, kAxisY}) {
        const float size = _sourceRect->Size()[axis];
        const bool copies = axis == kAxisX ? _copyWidth : _copyHeight;
        // A size that already matches is not set again, so a settled rectangle is left alone.
        if (copies && !Math::Approximately(own.Size()[axis], size)) own.SetSize(axis, size);
    }
}

}  // namespace Brantel::Vovezur

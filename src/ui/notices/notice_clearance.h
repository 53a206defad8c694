#pragma once

#include <optional>
#include <vector>

#include "platform/base/maths.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// Marks a part of a view that a dropping notice leaves in sight: a screen's header with its title and back button, a
/// popup's title ribbon, a row of tabs, and on a screen whose top holds what the player came to read, such as a run's
/// result, that too. A notice drops just far enough to clear each marked part that it would otherwise cover.
class NoticeClearance final : public Component {
public:
    /// How far down, in screen pixels, a notice that would rest on `rest` must come to cover none of the parts marked
    /// below `view`, inactive ones aside, keeping `gapPixels` off each. Parts are taken from the top of the screen
    /// down, so a notice pushed below a title onto the tabs under it goes on below those. Screen y runs up.
    static float DropBelow(const SceneObject& view, const Rect& rest, float gapPixels);

    /// The marked part on the screen, or nothing while it is not drawn.
    std::optional<Rect> ScreenRect() const;
};

}  // namespace Brantel::Vovezur

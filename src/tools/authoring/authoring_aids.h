#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

enum class PlacementLocationType { Default = 0, Top = 1, Back = 2 };

/// Where the level editor's toolbox puts a template.
class ToolboxPrefab final : public Component {
public:
    PlacementLocationType PlacementLocation = PlacementLocationType::Default;
    std::string TransformParentPath;
    std::string ToolboxHierarchyPath;
    bool RequireSelectedChunk = true;

private:
    DESCRIBED(ToolboxPrefab);
};

/// Snaps positions to the world's cells: 20 wide, 14 high (or 7), 11.25 deep (or 5.625). Halves go to the even one.
class Snappable final : public Component {
public:
    static Vector3 Snap(Vector3 point, bool snapX, bool snapY, bool snapZ, bool halfSnapZ, bool halfSnapY);

    bool SnapX = true;
    bool SnapY = true;
    bool SnapZ = true;
    bool HalfSnapZ = false;
    bool HalfSnapY = false;

private:
    DESCRIBED(Snappable);
};

/// Lays its children out in a row, in the order of their names; chunks back to back when asked.
class AutoLayoutChildren final : public Component {
public:
    void LayoutChildren();
    /// The first in the loaded scenes, or a new one on an object "_layout".
    static Ref<AutoLayoutChildren> GetAutoLayoutRoot();

    bool BackToBack = false;

private:
    DESCRIBED(AutoLayoutChildren);

    Vector3 _direction{1, 0, 0};
    float _spacing = 200;
};

}  // namespace Brantel::Vovezur

#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/color.h"
#include "platform/base/maths.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "runner/track/entities/entity_type.h"
#include "tools/authoring/gizmos_commands.h"

namespace Brantel {
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Debug shapes of the authoring tools, to be drawn back to front. The game has no scene view to draw them in, so
/// there `BatchDraw` only lets them go; a tool with a drawer draws them with the other form.
class DepthSortedGizmos {
public:
    using Command = std::variant<DrawSolidSphereGizmosCommand, DrawWireSphereGizmosCommand, DrawSolidCubeGizmosCommand,
                                 DrawWireCubeGizmosCommand>;

    static void DrawSphere(Vector3 center, float radius, Color color);
    static void DrawWireSphere(Vector3 center, float radius, Color color);
    static void DrawCube(Vector3 center, Vector3 size, Color color, Ref<Brantel::Transform> matrixTransform = nullptr);
    static void DrawWireCube(Vector3 center, Vector3 size, Color color,
                             Ref<Brantel::Transform> matrixTransform = nullptr);
    static void BatchDraw();
    /// Places every command by the camera, draws them in the order of `CompareCommands`, and lets them go.
    static void BatchDraw(IGizmosDrawer& drawer, const Matrix4& worldToCamera);
    static int CompareCommands(const IGizmosCommand& a, const IGizmosCommand& b);
    static std::vector<Command>& Commands();
    static IGizmosCommand& AsCommand(Command& command);
    static const IGizmosCommand& AsCommand(const Command& command);
};

/// How the authoring tools show one kind of track entity.
struct EntityGizmos {
    bool Clickable = true;
    EntityGameType EntityType = EntityGameType::Unknown;
    Color Color{0, 1, 0, 1};
    Brantel::Color SelectedColor{0, 0, 1, 1};
    bool Show = true;
    bool Solid = true;
};

/// The authoring tools' settings asset: how each kind of entity is shown where the defaults will not do.
class EntityGizmosSetting : public ConfigAsset {
public:
    /// The first entry of that kind.
    std::optional<EntityGizmos> TryGetEntityGizmos(EntityGameType type) const;
    /// An entry for every kind, in the enum's order: the custom one, or the defaults.
    OrderedMap<EntityGameType, EntityGizmos> GetSettings() const;

    std::vector<EntityGizmos> CustomEntityGizmos;
};

}  // namespace Brantel::Vovezur

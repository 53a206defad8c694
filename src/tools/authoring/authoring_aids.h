#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/maths.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "runner/track/entities/entity_type.h"

namespace Brantel {
class Asset;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class Chunk;
class SectionConfig;

/// Debug shapes of the authoring tools, to be drawn back to front. The game has no scene view to draw them in, so
/// `BatchDraw` only lets them go.
class DepthSortedGizmos {
public:
    struct Sphere {
        Color color;
        Vector3 position{};
        float radius = 0;
        bool wire = false;
    };
    struct Box {
        Color color;
        Vector3 position{};
        Vector3 size{};
        /// Rotation and scale come from this transform when there is one.
        Ref<Transform> matrixTransform;
        bool wire = false;
    };
    /// A shape, and its distance from the camera once `Transform` has placed it.
    struct Command {
        std::variant<Sphere, Box> shape;
        float distance = 0;

        void Transform(const Matrix4& worldToCamera);
        float SortValue() const { return distance; }
        /// A solid box is outlined a quarter brighter.
        Color OutlineColor() const;
    };

    static void DrawSphere(Vector3 center, float radius, Color color);
    static void DrawWireSphere(Vector3 center, float radius, Color color);
    static void DrawCube(Vector3 center, Vector3 size, Color color, Ref<Brantel::Transform> matrixTransform = nullptr);
    static void DrawWireCube(Vector3 center, Vector3 size, Color color,
                             Ref<Brantel::Transform> matrixTransform = nullptr);
    static void BatchDraw();
    static int CompareCommands(const Command& a, const Command& b);
    static std::vector<Command>& Commands();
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

struct EntityGizmosSetting {
    /// The first entry of that kind.
    std::optional<EntityGizmos> TryGetEntityGizmos(EntityGameType type) const;
    /// An entry for every kind, in the enum's order: the custom one, or the defaults.
    OrderedMap<EntityGameType, EntityGizmos> GetSettings() const;

    std::vector<EntityGizmos> CustomEntityGizmos;
};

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

/// Remembers one chunk to play directly.
class QuickPlayChunkManager final : public Component {
public:
    static Ref<QuickPlayChunkManager> GetAsset();
    static bool HasAsset() { return GetAsset() != nullptr; }
    /// The first in the loaded scenes, or a new one on an object "Debug_QuickPlay_Chunk".
    static Ref<QuickPlayChunkManager> GetOrCreateAsset();
    static void SetAsset(Ref<Chunk> chunk) { GetOrCreateAsset()->_asset = std::move(chunk); }

    Ref<Chunk> QuickPlayAsset() const { return _asset; }
    bool IsAssignaleFromObject(const SceneObject& object) const;
    /// Whether the remembered chunk changed.
    bool TryAssignFromObject(const SceneObject& object);

private:
    DESCRIBED(QuickPlayChunkManager);

    void OnStart() override;

    Ref<Chunk> _asset;
};

/// Remembers one section configuration to play directly. A section is an asset, not a scene object, so only an asset
/// can be assigned.
class QuickPlaySectionConfigManager final : public Component {
public:
    static Ref<QuickPlaySectionConfigManager> GetAsset();
    static bool HasAsset() { return GetAsset() != nullptr; }
    /// The first in the loaded scenes, or a new one on an object "Debug_QuickPlay_SectionConfig".
    static Ref<QuickPlaySectionConfigManager> GetOrCreateAsset();
    static void SetAsset(Shared<SectionConfig> section) { GetOrCreateAsset()->_asset = std::move(section); }

    const Shared<SectionConfig>& QuickPlayAsset() const { return _asset; }
    /// A scene object never carries a section.
    bool IsAssignaleFromObject(const SceneObject& object) const;
    bool IsAssignaleFromObject(const Shared<Asset>& asset) const;
    /// Whether the remembered section changed.
    bool TryAssignFromObject(const SceneObject& object);
    bool TryAssignFromObject(const Shared<Asset>& asset);

private:
    DESCRIBED(QuickPlaySectionConfigManager);

    void OnStart() override;

    Shared<SectionConfig> _asset;
};

}  // namespace Brantel::Vovezur

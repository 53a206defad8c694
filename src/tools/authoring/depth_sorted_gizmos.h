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

namespace Brantel {
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// The debug shape drawing of a scene view, which the authoring tools supply; the game has none.
class IGizmosDrawer {
public:
    virtual ~IGizmosDrawer() = default;

    virtual void SetColor(Color color) = 0;
    /// The drawing matrix that shapes are placed by.
    virtual Matrix4 Matrix() const = 0;
    virtual void SetMatrix(const Matrix4& matrix) = 0;
    virtual void DrawSphere(Vector3 center, float radius) = 0;
    virtual void DrawWireSphere(Vector3 center, float radius) = 0;
    virtual void DrawCube(Vector3 center, Vector3 size) = 0;
    virtual void DrawWireCube(Vector3 center, Vector3 size) = 0;
};

/// One debug shape waiting to be drawn, and its distance from the camera once `Transform` has placed it.
class IGizmosCommand {
public:
    virtual void Transform(const Matrix4& worldToCamera) = 0;
    virtual void Draw(IGizmosDrawer& drawer) const = 0;
    virtual float SortValue() const = 0;

protected:
    ~IGizmosCommand() = default;
};

struct DrawSolidSphereGizmosCommand final : IGizmosCommand {
    Brantel::Color Color;
    Vector3 Position{};
    float Radius = 0;
    float _distance = 0;

    void Transform(const Matrix4& worldToCamera) override;
    void Draw(IGizmosDrawer& drawer) const override;
    float SortValue() const override { return _distance; }
};

struct DrawWireSphereGizmosCommand final : IGizmosCommand {
    Brantel::Color Color;
    Vector3 Position{};
    float Radius = 0;
    float _distance = 0;

    void Transform(const Matrix4& worldToCamera) override;
    void Draw(IGizmosDrawer& drawer) const override;
    float SortValue() const override { return _distance; }
};

/// A solid box, outlined a quarter brighter; turned and scaled by its transform when it has one.
struct DrawSolidCubeGizmosCommand final : IGizmosCommand {
    Brantel::Color Color;
    Vector3 Position{};
    Vector3 Size{};
    Ref<Brantel::Transform> MatrixTransform;
    float _distance = 0;

    void Transform(const Matrix4& worldToCamera) override;
    void Draw(IGizmosDrawer& drawer) const override;
    float SortValue() const override { return _distance; }
};

/// A box's outline; turned and scaled by its transform when it has one.
struct DrawWireCubeGizmosCommand final : IGizmosCommand {
    Brantel::Color Color;
    Vector3 Position{};
    Vector3 Size{};
    Ref<Brantel::Transform> MatrixTransform;
    float _distance = 0;

    void Transform(const Matrix4& worldToCamera) override;
    void Draw(IGizmosDrawer& drawer) const override;
    float SortValue() const override { return _distance; }
};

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

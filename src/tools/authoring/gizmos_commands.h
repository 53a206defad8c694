#pragma once

#include "platform/base/color.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"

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

}  // namespace Brantel::Vovezur

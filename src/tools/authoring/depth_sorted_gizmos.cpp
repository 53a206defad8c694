/*
 * Queues debug shapes in one shared list and draws them in order of camera depth. The static
 * `DrawSphere`, `DrawCube` and wire forms only append a command; nothing reaches a drawer until
 * `BatchDraw` is given one. That call has each command cache its depth, sorts the list by it,
 * draws it and empties it. The gizmo settings at the end are separate from the queue: they look up
 * how a kind of entity is shown and fill the gaps with defaults.
 */
#include "tools/authoring/depth_sorted_gizmos.h"

#include <algorithm>
#include <cmath>

#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace Brantel::Vovezur {
namespace {

constexpr float kOutlineBrightening = 1.25f;

// Room reserved up front, not a limit: the list grows past it if more shapes are queued.
constexpr std::size_t kInitialCommands = 1000;

}  // namespace

DESCRIBE(EntityGizmos) {
    FIELD(Clickable);
    FIELD(EntityType);
    FIELD(Color);
    FIELD(SelectedColor);
    FIELD(Show);
    FIELD(Solid);
}

DESCRIBE(EntityGizmosSetting) {
    FIELD(CustomEntityGizmos);
}

// The one list that every queueing and drawing call shares, made on the first call. `clear` leaves
// a vector's capacity alone, so the reserved room serves every later batch as well.
std::vector<DepthSortedGizmos::Command>& DepthSortedGizmos::Commands() {
    static std::vector<Command> commands = [] {
        std::vector<Command> reserved;
        reserved.reserve(kInitialCommands);
        return reserved;
    }();
    return commands;
}

namespace {

// Depth along the camera's z axis, sign included, not the straight-line distance: moving a shape
// sideways in view leaves its place in the order unchanged.
float CameraDistance(const Matrix4& worldToCamera, Vector3 position) {
    return Math::TransformPoint(worldToCamera, position).z;
}

// Alpha is scaled with the colour, so a fill of alpha 0.4 gets an outline of alpha 0.5.
Color Brightened(Color color) {
    return {color.r * kOutlineBrightening, color.g * kOutlineBrightening, color.b * kOutlineBrightening,
            color.a * kOutlineBrightening};
}

/// Draws a box at its position, or at the origin under the matrix of its transform; the drawing matrix is kept.
template <class Draw>
void DrawBox(IGizmosDrawer& drawer, Vector3 position, const Ref<Brantel::Transform>& matrixTransform, Draw draw) {
    if (!matrixTransform) {
        draw(position);
        return;
    }
    const Matrix4 kept = drawer.Matrix();
    // The matrix already holds the position, so the box is drawn at the origin; passing the
    // position again would move it twice. Only the transform's local rotation and scale are used,
    // never its own position.
    drawer.SetMatrix(Math::Compose(position, matrixTransform->LocalRotation(), matrixTransform->LocalScale()));
    draw(Vector3(0, 0, 0));
    drawer.SetMatrix(kept);
}

}  // namespace

void DrawSolidSphereGizmosCommand::Transform(const Matrix4& worldToCamera) {
    _distance = CameraDistance(worldToCamera, Position);
}

void DrawSolidSphereGizmosCommand::Draw(IGizmosDrawer& drawer) const {
    drawer.SetColor(Color);
    drawer.DrawSphere(Position, Radius);
}

void DrawWireSphereGizmosCommand::Transform(const Matrix4& worldToCamera) {
    _distance = CameraDistance(worldToCamera, Position);
}

void DrawWireSphereGizmosCommand::Draw(IGizmosDrawer& drawer) const {
    drawer.SetColor(Color);
    drawer.DrawWireSphere(Position, Radius);
}

void DrawSolidCubeGizmosCommand::Transform(const Matrix4& worldToCamera) {
    _distance = CameraDistance(worldToCamera, Position);
}

void DrawSolidCubeGizmosCommand::Draw(IGizmosDrawer& drawer) const {
    DrawBox(drawer, Position, MatrixTransform, [&](Vector3 at) {
        drawer.SetColor(Color);
        drawer.DrawCube(at, Size);
        // The outline comes after the fill, and the colour must be changed between the two draws.
        drawer.SetColor(Brightened(Color));
        drawer.DrawWireCube(at, Size);
    });
}

void DrawWireCubeGizmosCommand::Transform(const Matrix4& worldToCamera) {
    _distance = CameraDistance(worldToCamera, Position);
}

void DrawWireCubeGizmosCommand::Draw(IGizmosDrawer& drawer) const {
    DrawBox(drawer, Position, MatrixTransform, [&](Vector3 at) {
        drawer.SetColor(Color);
        drawer.DrawWireCube(at, Size);
    });
}

IGizmosCommand& DepthSortedGizmos::AsCommand(Command& command) {
    // `std::visit` needs one return type from all alternatives, hence the explicit base reference.
    // It points into the variant itself, so it must not be kept while shapes are queued: a growing
    // list moves its commands.
    return std::visit([](auto& kind) -> IGizmosCommand& { return kind; }, command);
}

const IGizmosCommand& DepthSortedGizmos::AsCommand(const Command& command) {
    return std::visit([](const auto& kind) -> const IGizmosCommand& { return kind; }, command);
}

void DepthSortedGizmos::DrawSphere(Vector3 center, float radius, Color color) {
    DrawSolidSphereGizmosCommand command;
    command.Color = color;
    command.Position = center;
    command.Radius = radius;
    Commands().emplace_back(command);
}

void DepthSortedGizmos::DrawWireSphere(Vector3 center, float radius, Color color) {
    DrawWireSphereGizmosCommand command;
    command.Color = color;
    command.Position = center;
    command.Radius = radius;
    Commands().emplace_back(command);
}

// The centre is fixed now, but the transform's rotation and scale are read only when the batch is
// drawn, so a turn made in between shows.
void DepthSortedGizmos::DrawCube(Vector3 center, Vector3 size, Color color, Ref<Brantel::Transform> matrixTransform) {
    DrawSolidCubeGizmosCommand command;
    command.Color = color;
    command.Position = center;
    command.Size = size;
    command.MatrixTransform = std::move(matrixTransform);
    Commands().emplace_back(std::move(command));
}

void DepthSortedGizmos::DrawWireCube(Vector3 center, Vector3 size, Color color,
                                     Ref<Brantel::Transform> matrixTransform) {
    DrawWireCubeGizmosCommand command;
    command.Color = color;
    command.Position = center;
    command.Size = size;
    command.MatrixTransform = std::move(matrixTransform);
    Commands().emplace_back(std::move(command));
}

void DepthSortedGizmos::BatchDraw() {
    // The game has no scene view: the shapes only go.
    Commands().clear();
}

// Every depth has to be cached before the sort, because the comparison reads only the cached
// value, which is 0 in a new command. Shapes of equal depth may come out in either order, as the
// sort is not stable.
void DepthSortedGizmos::BatchDraw(IGizmosDrawer& drawer, const Matrix4& worldToCamera) {
    std::vector<Command>& commands = Commands();
    for (Command& command : commands)
        AsCommand(command).Transform(worldToCamera);
    std::ranges::sort(
        commands, [](const Command& a, const Command& b) { return CompareCommands(AsCommand(a), AsCommand(b)) < 0; });
    for (Command& command : commands)
        AsCommand(command).Draw(drawer);
    commands.clear();
}

// Smaller values come first: -10 against -2 gives -1, so the shape at -10 is drawn first. That is
// back to front for a camera that looks along its negative z axis.
int DepthSortedGizmos::CompareCommands(const IGizmosCommand& a, const IGizmosCommand& b) {
    if (a.SortValue() < b.SortValue()) return -1;
    return a.SortValue() > b.SortValue() ? 1 : 0;
}

std::optional<EntityGizmos> EntityGizmosSetting::TryGetEntityGizmos(EntityGameType type) const {
    const auto found =
        std::ranges::find_if(CustomEntityGizmos, [type](const EntityGizmos& each) { return each.EntityType == type; });
    if (found == CustomEntityGizmos.end()) return std::nullopt;
    return *found;
}

// Walks the enum's numbers from `Unknown` to `Pillar`, both included, so a kind numbered after
// `Pillar` gets no entry until the bound is moved. A defaulted entry keeps `EntityType` at
// `Unknown`; the map's key tells which kind it is for.
OrderedMap<EntityGameType, EntityGizmos> EntityGizmosSetting::GetSettings() const {
    OrderedMap<EntityGameType, EntityGizmos> settings;
    for (int value = static_cast<int>(EntityGameType::Unknown); value <= static_cast<int>(EntityGameType::Pillar);
         ++value) {
        const auto type = static_cast<EntityGameType>(value);
        settings[type] = TryGetEntityGizmos(type).value_or(EntityGizmos{});
    }
    return settings;
}

}  // namespace Brantel::Vovezur

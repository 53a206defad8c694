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

std::vector<DepthSortedGizmos::Command>& DepthSortedGizmos::Commands() {
    static std::vector<Command> commands = [] {
        std::vector<Command> reserved;
        reserved.reserve(kInitialCommands);
        return reserved;
    }();
    return commands;
}

void DepthSortedGizmos::Command::Transform(const Matrix4& worldToCamera) {
    const Vector3 position = std::visit([](const auto& shape) { return shape.position; }, shape);
    distance = Math::TransformPoint(worldToCamera, position).z;
}

Color DepthSortedGizmos::Command::OutlineColor() const {
    const Color color = std::visit([](const auto& shape) { return shape.color; }, shape);
    const bool solidBox = std::holds_alternative<Box>(shape) && !std::get<Box>(shape).wire;
    if (!solidBox) return color;
    return {color.r * kOutlineBrightening, color.g * kOutlineBrightening, color.b * kOutlineBrightening,
            color.a * kOutlineBrightening};
}

void DepthSortedGizmos::DrawSphere(Vector3 center, float radius, Color color) {
    Commands().push_back({.shape = Sphere{color, center, radius, false}});
}

void DepthSortedGizmos::DrawWireSphere(Vector3 center, float radius, Color color) {
    Commands().push_back({.shape = Sphere{color, center, radius, true}});
}

void DepthSortedGizmos::DrawCube(Vector3 center, Vector3 size, Color color, Ref<Brantel::Transform> matrixTransform) {
    Commands().push_back({.shape = Box{color, center, size, std::move(matrixTransform), false}});
}

void DepthSortedGizmos::DrawWireCube(Vector3 center, Vector3 size, Color color,
                                     Ref<Brantel::Transform> matrixTransform) {
    Commands().push_back({.shape = Box{color, center, size, std::move(matrixTransform), true}});
}

void DepthSortedGizmos::BatchDraw() {
    // The game has no scene view: the shapes only go.
    Commands().clear();
}

int DepthSortedGizmos::CompareCommands(const Command& a, const Command& b) {
    if (a.SortValue() < b.SortValue()) return -1;
    return a.SortValue() > b.SortValue() ? 1 : 0;
}

std::optional<EntityGizmos> EntityGizmosSetting::TryGetEntityGizmos(EntityGameType type) const {
    const auto found =
        std::ranges::find_if(CustomEntityGizmos, [type](const EntityGizmos& each) { return each.EntityType == type; });
    if (found == CustomEntityGizmos.end()) return std::nullopt;
    return *found;
}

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

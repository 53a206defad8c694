#include "tools/authoring/authoring_aids.h"

#include <algorithm>
#include <cmath>

#include "platform/base/culture.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/sections/section_config.h"
#include "runner/track/world_constants.h"

namespace Brantel::Vovezur {
namespace {

constexpr float kOutlineBrightening = 1.25f;
constexpr std::size_t kInitialCommands = 1000;

/// Halves go to the even neighbour.
float SnapTo(float value, float step) {
    return std::nearbyint(value / step) * step;
}

}  // namespace

DESCRIBE_ENUM(PlacementLocationType, Default, Top, Back);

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

DESCRIBE(ToolboxPrefab) {
    FIELD(PlacementLocation);
    FIELD(TransformParentPath);
    FIELD(ToolboxHierarchyPath);
    FIELD(RequireSelectedChunk);
}

DESCRIBE(Snappable) {
    FIELD(SnapX);
    FIELD(SnapY);
    FIELD(SnapZ);
    FIELD(HalfSnapZ);
    FIELD(HalfSnapY);
}

DESCRIBE(AutoLayoutChildren) {
    FIELD(_direction);
    FIELD(_spacing);
    FIELD(BackToBack);
    METHOD(LayoutChildren);
}

DESCRIBE(QuickPlayChunkManager) {
    FIELD(_asset);
}

DESCRIBE(QuickPlaySectionConfigManager) {
    FIELD(_asset);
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

Vector3 Snappable::Snap(Vector3 point, bool snapX, bool snapY, bool snapZ, bool halfSnapZ, bool halfSnapY) {
    using namespace WorldConstants;
    if (snapX) point.x = SnapTo(point.x, CellWidth);
    if (snapY) point.y = SnapTo(point.y, halfSnapY ? CellHeight / 2 : CellHeight);
    if (snapZ) point.z = SnapTo(point.z, halfSnapZ ? HalfCellDepth : CellDepth);
    return point;
}

void AutoLayoutChildren::LayoutChildren() {
    SceneObject& root = GetObject();
    std::vector<Ref<SceneObject>> children = root.Children();
    const Culture& culture = Culture::Invariant();
    std::ranges::stable_sort(children, [&culture](const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
        return culture.Compare(a->Name(), b->Name()) < 0;
    });
    for (const Ref<SceneObject>& child : children)
        child->SetParent(nullptr, Keep::LocalPose);
    Vector3 offset{0, 0, 0};
    for (std::size_t index = 0; index < children.size(); ++index) {
        SceneObject& child = *children[index];
        child.SetParent(&root, Keep::LocalPose);
        if (!BackToBack) {
            child.GetTransform().SetLocalPosition(_direction * (_spacing * static_cast<float>(index)));
            continue;
        }
        child.GetTransform().SetLocalPosition(offset);
        if (const Ref<Chunk> chunk = child.GetComponent<Chunk>()) {
            offset += WorldConstants::WorldFromCellPosition(Vector3(chunk->Info().ExitAnchorOffset));
        }
    }
}

Ref<AutoLayoutChildren> AutoLayoutChildren::GetAutoLayoutRoot() {
    if (const Ref<AutoLayoutChildren> found = World::FindFirst<AutoLayoutChildren>()) return found;
    return SceneObject::Create("_layout")->AddComponent<AutoLayoutChildren>();
}

Ref<QuickPlayChunkManager> QuickPlayChunkManager::GetAsset() {
    return World::FindFirst<QuickPlayChunkManager>();
}

Ref<QuickPlayChunkManager> QuickPlayChunkManager::GetOrCreateAsset() {
    if (const Ref<QuickPlayChunkManager> found = GetAsset()) return found;
    return SceneObject::Create("Debug_QuickPlay_Chunk")->AddComponent<QuickPlayChunkManager>();
}

void QuickPlayChunkManager::OnStart() {
    GetObject().KeepAcrossScenes();
}

bool QuickPlayChunkManager::IsAssignaleFromObject(const SceneObject& object) const {
    return object.GetComponent<Chunk>() != nullptr;
}

bool QuickPlayChunkManager::TryAssignFromObject(const SceneObject& object) {
    const Ref<Chunk> before = _asset;
    _asset = object.GetComponent<Chunk>();
    return _asset != before;
}

Ref<QuickPlaySectionConfigManager> QuickPlaySectionConfigManager::GetAsset() {
    return World::FindFirst<QuickPlaySectionConfigManager>();
}

Ref<QuickPlaySectionConfigManager> QuickPlaySectionConfigManager::GetOrCreateAsset() {
    if (const Ref<QuickPlaySectionConfigManager> found = GetAsset()) return found;
    return SceneObject::Create("Debug_QuickPlay_SectionConfig")->AddComponent<QuickPlaySectionConfigManager>();
}

void QuickPlaySectionConfigManager::OnStart() {
    GetObject().KeepAcrossScenes();
}

bool QuickPlaySectionConfigManager::IsAssignaleFromObject(const SceneObject& /*object*/) const {
    return false;
}

bool QuickPlaySectionConfigManager::IsAssignaleFromObject(const Shared<Asset>& asset) const {
    return asset.As<SectionConfig>() != nullptr;
}

bool QuickPlaySectionConfigManager::TryAssignFromObject(const SceneObject& /*object*/) {
    return false;
}

bool QuickPlaySectionConfigManager::TryAssignFromObject(const Shared<Asset>& asset) {
    const Shared<SectionConfig> section = asset.As<SectionConfig>();
    if (!section) return false;
    const bool changed = _asset != section;
    _asset = section;
    return changed;
}

}  // namespace Brantel::Vovezur

#include "tools/authoring/quick_play_chunk_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/sections/section_config.h"

namespace Brantel::Vovezur {

DESCRIBE(QuickPlayChunkManager) {
    FIELD(_asset);
}

DESCRIBE(QuickPlaySectionConfigManager) {
    FIELD(_asset);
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

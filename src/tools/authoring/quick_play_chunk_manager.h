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

namespace Brantel::Vovezur {

class Chunk;

class SectionConfig;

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

#pragma once

#include <string>

#include "platform/base/shared.h"

namespace Brantel {
class JsonDict;
}  // namespace Brantel

namespace Brantel::Vovezur {

struct RequirementsCollection;

enum class MutatorKind {
    None,
    Speed,
    SpawnSet,
    RandomCity,
    Gravity,
    ForcedContent,
    AssetOverride,
    TimeLimited,
    AddPrefab,
    SpawnVisualsOverride,
    Tutorial,
    MysteryHurdle,
    FloorIsLava,
};

/// A rule change with its default settings.
struct MutatorTemplate {
    const std::string& JsonKey() const { return ID; }

    std::string ID;
    Vovezur::MutatorKind MutatorKind = Vovezur::MutatorKind::None;
    Shared<JsonDict> MutatorSettings;
};

/// One use of a template, by a game mode, a challenge or a live event.
struct MutatorData {
    MutatorData();

    /// Null if the game data has none of that id.
    Shared<MutatorTemplate> Template() const;

    std::string TemplateId;
    /// No other record has it.
    int InstanceId;
    Shared<JsonDict> Overrides;
    Shared<RequirementsCollection> Requirements;
};

}  // namespace Brantel::Vovezur

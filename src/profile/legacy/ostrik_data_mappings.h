#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"
#include "profile/legacy/ostrik_cloud_save.h"

namespace Brantel::Vovezur {
enum class CurrencyType;
}

namespace Brantel::Vovezur::Migration {

/// The earlier edition's ids and today's. A key that a table lacks is skipped, with a warning, by the conversion.
/// Keys are compared exactly.
struct OstrikDataMappings {
    using IdMap = OrderedMap<std::string, std::string>;

    static constexpr auto HoverboardKey = "hoverboard";
    static constexpr auto Headstart2000Key = "headstart2000";
    static constexpr auto ScoreboosterKey = "scorebooster";
    static constexpr auto PurchaseBonusCharacter = "firstPurchaseBonusCharacter01";
    static constexpr auto AwardCollectible = "Collectible";
    static constexpr auto AwardFinished = "Finished";

    /// Built on first use, and never changed.
    static const OstrikDataMappings& Get();

    IdMap CharacterIDMapping;
    IdMap BoardIDMapping;
    /// Board themes became board upgrades.
    IdMap BoardThemeMapping;
    /// By board, before `BoardThemeMapping`.
    OrderedMap<std::string, IdMap> BoardThemeSpecialMappings;
    OrderedMap<std::string, CurrencyType> CharacterTokenMapping;
    /// Numbered from 1 across the sets; their progress is not carried over.
    std::vector<int> MissionsNotMigrated;
    /// By award id.
    IdMap AchievementIdMapping;
    /// The statistic that counts each achievement's progress.
    OrderedMap<std::string, Stat> StatMapping;
    OrderedMap<Stat, std::string> TrophyMapping;
    OrderedMap<MysteryBoxType, std::string> MysteryBoxMapping;
    /// Element k - 1 is the value pack of bundle tier k.
    std::vector<std::string> ValuePacks;
};

}  // namespace Brantel::Vovezur::Migration

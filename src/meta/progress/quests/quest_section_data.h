#pragma once

#include <string>
#include <vector>

#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct QuestObjectiveWithFallback;

/// How a section of the quest board makes its objectives. The numbers are stored.
enum class QuestSectionType { None = 0, Rotating = 1, Appendable = 2 };

struct QuestSetData {
    /// For an appending section: when the set is released, counted from the season's start.
    int SetTimeOffsetSecs = 0;
    std::vector<Shared<QuestObjectiveWithFallback>> Objectives;
};

/// What a paid refresh of a finished set costs: the keys of the first, second... refresh (the last price repeats),
/// or a rewarded ad.
struct RefreshSetCost {
    std::vector<int> CostKeys;
    bool AdWatch = false;
};

/// One tab of the quest board.
struct QuestSectionData {
    const std::string& JsonKey() const { return Id; }
    int TotalSets() const { return static_cast<int>(Sets.size()); }

    std::string Id;
    std::string TitleKey;
    QuestSectionType Type = QuestSectionType::None;
    /// The rotation period of a rotating section.
    int SectionTimeOffsetSecs = 0;
    /// -1 for no limit, 0 for none.
    int MaxPaidRefresh = 0;
    /// A rotating section uses the first; an appending one releases them in turn.
    std::vector<Shared<QuestSetData>> Sets;
    /// A paid refresh of a rotating section draws from the first.
    std::vector<Shared<QuestSetData>> RefreshSets;
    /// How long past a set's end its finished objectives can still be claimed.
    int SunsetPeriod = 0;
    Shared<RefreshSetCost> RefreshCost;
    /// The banner of a completed objective shows "ui.quests.completion_" and this.
    std::string CompletionKey;
};

/// A list of objective slots, handed out in order and round again.
struct QuestPoolEntry {
    const std::string& JsonKey() const { return Id; }

    std::string Id;
    std::vector<Shared<QuestObjectiveWithFallback>> Objectives;
};

}  // namespace Brantel::Vovezur

/*
 * Builds and advances the player's copy of a quest section. A new state starts in
 * CreateSectionFrom with an empty set; the strategy then works out the set's time window, fills
 * its objectives through ResolveObjectivesFromData and reports the window through Observe. When
 * the window is over, ResolveRefreshSection moves the state on: the rotating strategy swaps in a
 * newly built set, while the appending one adds the released sets to the list it already has. The
 * position lives in the state (CurrentSetIndex, NumRefresh), not in the strategy.
 */
#include "meta/progress/quests/quest_section_strategies.h"

#include <cmath>
#include <limits>

#include "app/app_managers.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/progress/quests/quest_data_collection.h"
#include "meta/progress/quests/quest_manager.h"
#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {
namespace {

const Log& Logger() {
    return AppLegacyLoggers::Instance().Meta;
}

}  // namespace

// Leaves the set's times and objectives for the caller to fill. The set is allocated here because
// the callers dereference ActiveQuestSet straight away. SeenLatestChanges starts true; the
// appending refresh is what sets it to false.
Shared<QuestSectionInstanceData> AbstractQuestSectionStrategy::CreateSectionFrom(const QuestSectionData& section,
                                                                                 std::string timeSlotId) {
    auto state = MakeShared<QuestSectionInstanceData>();
    state->SunsetPeriod = section.SunsetPeriod;
    state->Id = section.Id;
    state->TitleKey = section.TitleKey;
    state->Type = section.Type;
    state->RefreshCost = section.RefreshCost;
    state->MaxPaidRefresh = section.MaxPaidRefresh;
    state->GlobalTimeslotId = std::move(timeSlotId);
    state->ActiveQuestSet = MakeShared<QuestSetInstanceData>();
    state->SeenLatestChanges = true;
    state->CurrentSetIndex = 0;
    state->NumRefresh = 0;
    return state;
}

// Tries the slot's own objective, then its fallback pool; PoolId counts only when the slot has no
// objective of its own. The iteration is just handed on to the pool draw and has no effect on a
// fixed objective.
Shared<QuestObjectiveData> AbstractQuestSectionStrategy::ResolveQuestObjective(QuestManager& manager,
                                                                               const QuestObjectiveWithFallback& slot,
                                                                               int iteration) {
    std::string pool;
    if (slot.Objective) {
        if (const Shared<QuestObjectiveData> fixed = slot.ResolveFixedObjective()) return fixed;
        if (slot.FallbackPoolId.empty()) {
            Logger().Error(
                "Wrong objective set up! None fallback provided but required. Showing the main objective...");
            return slot.Objective;
        }
        pool = slot.FallbackPoolId;
    } else if (slot.PoolId.empty()) {
        Logger().Error("Wrong objective set up! None poolId provided but required. Can't resolve!!!");
        return nullptr;
    } else {
        pool = slot.PoolId;
    }
    // Pools are not followed further: a pool's slot gives its own objective or its fallback.
    const QuestObjectiveWithFallback* drawn = manager.FetchObjectiveFromPool(pool, iteration);
    return drawn ? drawn->ResolveFixedObjective() : nullptr;
}

// The completion key comes from the section and not from the objective, so the entries of one
// section share it. Progress and claim state are not set here and keep their defaults.
Shared<QuestObjectiveEntry> AbstractQuestSectionStrategy::ObjectiveFromData(const QuestObjectiveData& data,
                                                                            const std::string& completionKey) {
    auto entry = MakeShared<QuestObjectiveEntry>();
    entry->SeasonPoints = data.SeasonPoints;
    entry->Shortcut = data.Shortcut;
    entry->Icon = data.Icon;
    entry->Difficulty = data.Difficulty;
    entry->Target = data.Target;
    entry->Condition = data.Condition;
    entry->Goal = data.Goal;
    entry->TargetFiller = data.TargetFiller;
    entry->CompletionKey = completionKey;
    return entry;
}

// Appends and never clears, which the appending strategy relies on to keep earlier entries; a
// caller that wants a fresh list must empty it first, as RefreshSection does.
void AbstractQuestSectionStrategy::ResolveObjectivesFromData(QuestManager& manager, const QuestSetData& set,
                                                             const std::string& completionKey, bool markAsNew,
                                                             int iteration,
                                                             std::vector<Shared<QuestObjectiveEntry>>& into) {
    for (const Shared<QuestObjectiveWithFallback>& slot : set.Objectives) {
        if (!slot) continue;
        // A slot that resolves to nothing has been logged; the set goes on without it.
        const Shared<QuestObjectiveData> objective = ResolveQuestObjective(manager, *slot, iteration);
        if (!objective) continue;
        Shared<QuestObjectiveEntry> entry = ObjectiveFromData(*objective, completionKey);
        entry->IsNew = markAsNew;
        into.push_back(std::move(entry));
    }
}

void AbstractQuestSectionStrategy::Observe(std::string id, DateTime now, DateTime start, DateTime end) {
    // Checked before any manager is reached. Without the managers or a current profile the time
    // slot goes unreported and the caller carries on.
    if (!AppManagers::HasInstance()) return;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (profile) AppManagers::Scheduler().ObserveTimeSlot(std::move(id), now, start, end, *profile);
}

int RotatingQuestSectionStrategy::PeriodIndex(DateTime seasonStart, DateTime now, int periodSeconds) {
    if (periodSeconds <= 0) return 0;
    // (T / P) x (E / T) in floating point lands a hair under a whole number on some boundaries, which would leave
    // the player in a period that has already ended; whole ticks divide exactly.
    const int64_t elapsed = (now - seasonStart).Ticks();
    const int64_t period = int64_t{periodSeconds} * TimeSpan::kTicksPerSecond;
    if (elapsed <= 0) return 0;
    // Both operands are positive here, so the division rounds down: with a period of 86400 s, 3.5
    // days gives 3, exactly 4 days gives 4 and one tick less gives 3.
    return SaturatingCast<int>(elapsed / period);
}

Shared<QuestSectionInstanceData> RotatingQuestSectionStrategy::CreateInstanceFromData(QuestManager& manager,
                                                                                      const QuestGlobalData& global,
                                                                                      const QuestSectionData& section,
                                                                                      DateTime now) {
    const DateTime gs = global.GlobalStartTime();
    const DateTime ge = global.GlobalEndTime();
    // A period of 0 seconds (the data's default) would make every moment a new period and divide by zero.
    if (now < gs || now >= ge || section.SectionTimeOffsetSecs <= 0) return nullptr;
    Shared<QuestSectionInstanceData> state = CreateSectionFrom(section, global.TimeSlotId);
    // With daily periods and now 3.5 days into the season, n is 3 and the set runs from day 3 to
    // day 4, however late in the period the state is made.
    const int n = PeriodIndex(gs, now, section.SectionTimeOffsetSecs);
    const DateTime start = gs.AddSeconds(static_cast<double>(n) * section.SectionTimeOffsetSecs);
    // The end is not cut to the season's end: in a season of 10.5 days with daily periods, the set
    // with index 10 ends on day 11.
    const DateTime end = start.AddSeconds(section.SectionTimeOffsetSecs);
    QuestSetInstanceData& set = *state->ActiveQuestSet;
    set.StartTime = start;
    set.EndTime = end;
    set.LastUpdateTime = start;
    state->CurrentSetIndex = n;
    if (!section.Sets.empty() && section.Sets.front()) {
        ResolveObjectivesFromData(manager, *section.Sets.front(), section.CompletionKey, false, n, set.QuestObjectives);
    }
    Observe(Format(SlotFormat, section.Id, n), now, start, end);
    return state;
}

bool RotatingQuestSectionStrategy::ResolveRefreshSection(QuestManager& manager, const QuestGlobalData& global,
                                                         const QuestSectionData& section, DateTime now,
                                                         QuestSectionInstanceData& state) {
    if (state.IsActiveSetRunning(now)) return false;
    // Building the whole state also reports the new period's time slot. When it gives null, the
    // old set stays in place.
    const Shared<QuestSectionInstanceData> fresh = CreateInstanceFromData(manager, global, section, now);
    if (!fresh) return false;
    // The set object is replaced, not edited: a holder of the old pointer goes on seeing the
    // expired set.
    state.ActiveQuestSet = fresh->ActiveQuestSet;
    state.NumRefresh = 0;
    state.SeenLatestChanges = true;
    state.CurrentSetIndex += 1;
    return true;
}

void RotatingQuestSectionStrategy::RefreshSection(QuestManager& manager, const QuestSectionData& section, DateTime now,
                                                  QuestSectionInstanceData& state) {
    QuestSetInstanceData& set = *state.ActiveQuestSet;
    if (now > set.EndTime) {
        Logger().Error(
            Format("Invalid Refresh with cost!! This set {0}_{1} already expired, hence auto-refresh should "
                   "apply instead!",
                   section.Id, state.CurrentSetIndex));
        return;
    }
    // The old entries go, with whatever progress they held. EndTime is left alone, so a refresh
    // buys new objectives but no extra time.
    set.QuestObjectives.clear();
    set.StartTime = now;
    if (!section.RefreshSets.empty() && section.RefreshSets.front()) {
        ResolveObjectivesFromData(manager, *section.RefreshSets.front(), section.CompletionKey, false,
                                  state.CurrentSetIndex + state.NumRefresh, set.QuestObjectives);
    }
    // Raised after the draw: in set 3 the first refresh draws with iteration 3 and the second with
    // 4.
    state.NumRefresh += 1;
}

Shared<QuestSectionInstanceData> AppendingQuestSectionStrategy::CreateInstanceFromData(QuestManager& manager,
                                                                                       const QuestGlobalData& global,
                                                                                       const QuestSectionData& section,
                                                                                       DateTime now) {
    const DateTime gs = global.GlobalStartTime();
    const DateTime ge = global.GlobalEndTime();
    if (now < gs || now >= ge) return nullptr;
    Shared<QuestSectionInstanceData> state = CreateSectionFrom(section, global.TimeSlotId);
    QuestSetInstanceData& set = *state->ActiveQuestSet;
    set.StartTime = gs;
    // No set released yet; a first set with an offset is released when its time comes.
    state->CurrentSetIndex = -1;
    // Catches up on the sets released so far and stops at the first that is not, so the sets must
    // stand in order of their offsets. With offsets of 0, 3 and 7 days, day 4 adds sets 0 and 1,
    // leaves CurrentSetIndex at 1 and LastUpdateTime at day 3, and EndTime below becomes day 7.
    for (int i = 0; i < section.TotalSets(); ++i) {
        if (!section.Sets[i]) break;
        const DateTime release = gs.AddSeconds(section.Sets[i]->SetTimeOffsetSecs);
        if (now < release) break;
        state->CurrentSetIndex = i;
        set.LastUpdateTime = release;
        ResolveObjectivesFromData(manager, *section.Sets[i], section.CompletionKey, false, -1, set.QuestObjectives);
    }
    const int next = state->CurrentSetIndex + 1;
    if (next < section.TotalSets() && section.Sets[next]) {
        set.EndTime = gs.AddSeconds(section.Sets[next]->SetTimeOffsetSecs);
        Observe(Format(SlotFormat, section.Id, next), now, gs, set.EndTime);
    } else {
        set.EndTime = ge;
        Observe("appendable_quest_" + section.Id + "_last" + std::to_string(next), now, gs, ge);
    }
    return state;
}

bool AppendingQuestSectionStrategy::ResolveRefreshSection(QuestManager& manager, const QuestGlobalData& global,
                                                          const QuestSectionData& section, DateTime now,
                                                          QuestSectionInstanceData& state) {
    if (state.IsActiveSetRunning(now)) return false;
    const int last = section.TotalSets() - 1;
    if (state.CurrentSetIndex >= last) return false;
    const DateTime gs = global.GlobalStartTime();
    const DateTime ge = global.GlobalEndTime();
    QuestSetInstanceData& set = *state.ActiveQuestSet;
    bool appended = false;
    // Adds the sets missed since the last call, not just one. With offsets of 0, 3 and 7 days and
    // index 0, day 8 appends sets 1 and 2; EndTime passes through day 7 and finishes as the
    // season's end. The lower bound of -1 keeps i + 1 from going negative.
    for (int i = std::max(state.CurrentSetIndex, -1); i < last; ++i) {
        const Shared<QuestSetData>& released = section.Sets[i + 1];
        if (!released) break;
        const DateTime release = gs.AddSeconds(released->SetTimeOffsetSecs);
        if (!(release <= now && now < ge)) continue;
        // Unlike on creation, sets released while the state already exists count as unseen, and
        // their entries are marked as new.
        state.SeenLatestChanges = false;
        state.CurrentSetIndex = i + 1;
        ResolveObjectivesFromData(manager, *released, section.CompletionKey, true, -1, set.QuestObjectives);
        set.LastUpdateTime = release;
        // StartTime stays at the season's start from creation on, so the next set's offset can be
        // added to it directly.
        set.EndTime = i + 2 < section.TotalSets() && section.Sets[i + 2]
                          ? set.StartTime.AddSeconds(section.Sets[i + 2]->SetTimeOffsetSecs)
                          : ge;
        appended = true;
    }
    if (!appended) return false;
    Observe(Format(SlotFormat, section.Id, state.CurrentSetIndex), now, set.StartTime, set.EndTime);
    return true;
}

}  // namespace Brantel::Vovezur

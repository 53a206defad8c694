#pragma once

#include <string>

#include "meta/progress/quests/quest_data_collection.h"
#include "meta/progress/quests/quest_model.h"

namespace Brantel::Vovezur {

class QuestManager;

/// How one type of quest section makes the player's state of it and moves it on. The strategies hold no state; the
/// quest manager keeps one of each. They draw from pools through the manager, which owns the pools' read positions.
class IQuestSectionResolutionStrategy {
public:
    virtual ~IQuestSectionResolutionStrategy() = default;

    /// A new state, or null when the section has nothing at `now`.
    virtual Shared<QuestSectionInstanceData> CreateInstanceFromData(QuestManager& manager,
                                                                    const QuestGlobalData& global,
                                                                    const QuestSectionData& section, DateTime now) = 0;
    /// Moves the state on when its time has come; true when it did.
    virtual bool ResolveRefreshSection(QuestManager& manager, const QuestGlobalData& global,
                                       const QuestSectionData& section, DateTime now,
                                       QuestSectionInstanceData& state) = 0;
    /// Applies a refresh that the player has paid for.
    virtual void RefreshSection(QuestManager& manager, const QuestSectionData& section, DateTime now,
                                QuestSectionInstanceData& state) = 0;
};

/// The helpers that the strategies share: a new state from its section, and objective slots resolved into entries.
class AbstractQuestSectionStrategy : public IQuestSectionResolutionStrategy {
protected:
    static Shared<QuestSectionInstanceData> CreateSectionFrom(const QuestSectionData& section, std::string timeSlotId);
    /// Null when the slot resolves to nothing, which is logged.
    static Shared<QuestObjectiveData> ResolveQuestObjective(QuestManager& manager,
                                                            const QuestObjectiveWithFallback& slot, int iteration);
    static Shared<QuestObjectiveEntry> ObjectiveFromData(const QuestObjectiveData& data,
                                                         const std::string& completionKey);
    /// One entry for each slot that resolves, in slot order.
    static void ResolveObjectivesFromData(QuestManager& manager, const QuestSetData& set,
                                          const std::string& completionKey, bool markAsNew, int iteration,
                                          std::vector<Shared<QuestObjectiveEntry>>& into);
    static void Observe(std::string id, DateTime now, DateTime start, DateTime end);
};

/// A section that makes nothing.
class NoneQuestSectionStrategy final : public AbstractQuestSectionStrategy {
public:
    Shared<QuestSectionInstanceData> CreateInstanceFromData(QuestManager&, const QuestGlobalData&,
                                                            const QuestSectionData&, DateTime) override {
        return nullptr;
    }
    bool ResolveRefreshSection(QuestManager&, const QuestGlobalData&, const QuestSectionData&, DateTime,
                               QuestSectionInstanceData&) override {
        return false;
    }
    void RefreshSection(QuestManager&, const QuestSectionData&, DateTime, QuestSectionInstanceData&) override {}
};

/// A fresh set of the first set's slots every period of "sectionTimeOffsetSecs", counted from the season's start; a
/// finished set can be refreshed for a price from the first refresh set.
class RotatingQuestSectionStrategy final : public AbstractQuestSectionStrategy {
public:
    static constexpr auto SlotFormat = "rotating_quest_{0}_{1}";

    /// Which period `now` falls in: floor(elapsed / period), so that a period's end starts the next one.
    static int PeriodIndex(DateTime seasonStart, DateTime now, int periodSeconds);

    Shared<QuestSectionInstanceData> CreateInstanceFromData(QuestManager& manager, const QuestGlobalData& global,
                                                            const QuestSectionData& section, DateTime now) override;
    bool ResolveRefreshSection(QuestManager& manager, const QuestGlobalData& global, const QuestSectionData& section,
                               DateTime now, QuestSectionInstanceData& state) override;
    void RefreshSection(QuestManager& manager, const QuestSectionData& section, DateTime now,
                        QuestSectionInstanceData& state) override;
};

/// Sets released one after another at their offsets from the season's start, their objectives added to one list.
class AppendingQuestSectionStrategy final : public AbstractQuestSectionStrategy {
public:
    static constexpr auto SlotFormat = "appendable_quest_{0}_{1}";

    Shared<QuestSectionInstanceData> CreateInstanceFromData(QuestManager& manager, const QuestGlobalData& global,
                                                            const QuestSectionData& section, DateTime now) override;
    bool ResolveRefreshSection(QuestManager& manager, const QuestGlobalData& global, const QuestSectionData& section,
                               DateTime now, QuestSectionInstanceData& state) override;
    void RefreshSection(QuestManager&, const QuestSectionData&, DateTime, QuestSectionInstanceData&) override {}
};

}  // namespace Brantel::Vovezur

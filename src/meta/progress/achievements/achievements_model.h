#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/models/model_base.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class AchievementsModel;

/// The saved state of one achievement.
struct AchievementState {
    /// Marks the model changed only when the tier is new.
    void SetLastCompletedTier(int tier, AchievementsModel& model);
    /// Each field takes the other's value when that is greater.
    void Merge(const AchievementState& other);

    std::string Type;
    int Progress = 0;
    int Tier = 0;
    /// The highest tier whose unlock was reported; -1 for none.
    int LastCompletedTier = -1;
};

/// The player's progress and tiers of every achievement. The `AchievementsManager` writes it.
class AchievementsModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "achievements";
    static constexpr std::string_view FilePath = "achievements.json";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    /// Exact; null for none.
    Shared<AchievementState> GetByType(std::string_view type) const;

    std::vector<Shared<AchievementState>> Achievements;
};

/// The merge of a cloud copy into the kept model.
void MergeAchievements(AchievementsModel& kept, const AchievementsModel& other);

}  // namespace Brantel::Vovezur

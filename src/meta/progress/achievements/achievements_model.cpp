/*
 * Names the saved fields of the achievement states, merges two copies of them, and registers the
 * steps that keep them in line with the game data. States are matched by type, exactly in the
 * lookup but without regard to letter case in the first patch. The declaration at the end ties two
 * patches, a merger and a sanitizer to the profile's model. The second patch reads each state
 * without a null check, so it counts on the first having dropped the null ones.
 */
#include "meta/progress/achievements/achievements_model.h"

#include <algorithm>
#include <set>

#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "meta/progress/achievements/achievement.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {

DESCRIBE(AchievementState) {
    FIELD(Type, "type");
    FIELD(Progress, "progress", MinimumValueAttribute(0));
    FIELD(Tier, "tier", MinimumValueAttribute(0));
    // Has no minimum of 0 like the two fields above, because -1 is a legal value here.
    FIELD(LastCompletedTier, "lastCompletedTier", kForceSerialize);
}

DESCRIBE(AchievementsModel) {
    FIELD(Achievements, "achievements");
}

void AchievementState::SetLastCompletedTier(int tier, AchievementsModel& model) {
    if (LastCompletedTier == tier) return;
    LastCompletedTier = tier;
    model.NotifyChanges();
}

// Each maximum is taken on its own, so the result can mix the copies: tier 1 with progress 3 and
// tier 0 with progress 9 give tier 1 with progress 9. Swapping the copies gives the same values.
void AchievementState::Merge(const AchievementState& other) {
    Progress = std::max(Progress, other.Progress);
    Tier = std::max(Tier, other.Tier);
    LastCompletedTier = std::max(LastCompletedTier, other.LastCompletedTier);
}

// Null entries are passed over, and the first match wins if a type occurs twice.
Shared<AchievementState> AchievementsModel::GetByType(std::string_view type) const {
    for (const Shared<AchievementState>& state : Achievements) {
        if (state && state->Type == type) return state;
    }
    return nullptr;
}

void MergeAchievements(AchievementsModel& kept, const AchievementsModel& other) {
    for (const Shared<AchievementState>& theirs : other.Achievements) {
        if (!theirs) continue;
        if (const Shared<AchievementState> ours = kept.GetByType(theirs->Type)) {
            ours->Merge(*theirs);
        } else {
            // Adds the pointer, not a copy of the state, so both models share this object
            // afterwards.
            kept.Achievements.push_back(theirs);
        }
    }
}

namespace {

/// Drops states that are empty or of a type that the game data lacks in any letter case.
class AchievementsModelPatcherInvalidEntries final : public ModelPatcher<AchievementsModel> {
public:
    void ApplyPatchesInner(AchievementsModel& model) override {
        const Shared<AchievementDataCollection> data = GameData();
        std::set<std::string> types;
        if (data) {
            for (const Shared<AchievementData>& entry : data->Achievements) {
                if (entry) types.insert(Strings::ToLower(entry->Type));
            }
        }
        // The set stays empty without game data, and every state would then go; the patch must not
        // run before the data is loaded.
        std::erase_if(model.Achievements, [&types](const Shared<AchievementState>& state) {
            return !state || state->Type.empty() || !types.contains(Strings::ToLower(state->Type));
        });
    }

    /// Patches run once the game data is there.
    static Shared<AchievementDataCollection> GameData() { return GameDataManager::Instance().Achievements(); }
};

/// Reports as unlocked the tiers that a save from before the unlock reports had already reached.
class AchievementsModelPatcherCompletedTier final : public ModelPatcher<AchievementsModel> {
    void ApplyPatchesInner(AchievementsModel& model) override {
        const Shared<AchievementDataCollection> data = AchievementsModelPatcherInvalidEntries::GameData();
        if (!data) return;
        for (const Shared<AchievementState>& state : model.Achievements) {
            const Shared<AchievementData> entry = data->GetData(state->Type);
            // A state that already has a reported tier is left alone, so running the patch again
            // does not change it.
            if (state->LastCompletedTier != -1 || !entry || entry->Tiers.empty()) continue;
            const int tiers = static_cast<int>(entry->Tiers.size());
            int tier = state->Tier;
            if (entry->IsTrackedExactly()) {
                // Capped at the last index: with 4 tiers, a saved tier of 3 gives 3 again, not 4.
                const int next = std::min(state->Tier + 1, tiers - 1);
                if (state->Progress == entry->Tiers[next]->Goal) tier = next;
            } else {
                while (tier < tiers && state->Progress > entry->Tiers[tier]->Goal)
                    ++tier;
            }
            // Goes through the setter because that also notifies the model of the change.
            if (state->LastCompletedTier < tier) state->SetLastCompletedTier(tier, model);
        }
    }
};

class AchievementsModelMerger final : public ModelMerger<AchievementsModel> {
    void MergeInner(AchievementsModel& source, const AchievementsModel& other, const MergeGameSnapshot&) override {
        MergeAchievements(source, other);
    }
};

/// Drops the states of types that the game data no longer has.
class AchievementsEnsureValidDataSanitizer final : public ModelSanitizer<AchievementsModel> {
    void Sanitize(AchievementsModel& model, const VovezurGameData& gameData) override {
        const Shared<AchievementDataCollection>& data = gameData.Achievements;
        // Without achievement data the model stays as it is, rather than losing all its states.
        if (!data) return;
        std::erase_if(model.Achievements,
                      [&data](const Shared<AchievementState>& state) { return !state || !data->GetData(state->Type); });
    }
};

const ModelDeclaration kAchievements(&ProfileModel::Achievements, 1, [](ModelRules& rules) {
    rules.Patch<AchievementsModelPatcherInvalidEntries>();
    rules.Patch<AchievementsModelPatcherCompletedTier>();
    rules.Merger<AchievementsModelMerger>();
    rules.Sanitizer<AchievementsEnsureValidDataSanitizer>();
});

}  // namespace
}  // namespace Brantel::Vovezur

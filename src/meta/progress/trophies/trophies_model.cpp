/*
 * Keeps the player's earned trophies as one flat list of ids and answers questions about a set by
 * looking up each of its targets there. The sets themselves come from the game data; the list
 * doesn't record which set an id belongs to. Adding and removing announce the model once the list
 * has changed, whereas a merge writes the list directly and announces nothing.
 */
#include "meta/progress/trophies/trophies_model.h"

#include <algorithm>

#include "core/gamedata/game_data_section.h"
#include "json/validation/validatable_data_attribute.h"
#include "platform/base/describe.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {

DESCRIBE(TrophyData) {
    FIELD(Id, "id");
    FIELD(Targets, "targets");
}

DESCRIBE(TrophyDataCollection) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(Sets, "sets");
}

DESCRIBE(TrophiesModel) {
    FIELD(TrophiesEarned, "trophiesEarned");
}

const GameDataSection<TrophyDataCollection> kTrophiesSection;

Shared<TrophyData> TrophyDataCollection::GetDataById(std::string_view id) const {
    for (const Shared<TrophyData>& set : Sets) {
        // Null entries are passed over, and the first match wins should two sets share an id.
        if (set && set->Id == id) return set;
    }
    return nullptr;
}

bool TrophiesModel::IsEarned(std::string_view id) const {
    return std::ranges::find(TrophiesEarned, id) != TrophiesEarned.end();
}

void TrophiesModel::AddTrophy(const std::string& id) {
    // Keeps an id in the list at most once. Removal relies on this: it erases the first match, so
    // a second copy would leave the trophy earned.
    if (!IsEarned(id)) TrophiesEarned.push_back(id);
    NotifyChanges();
}

void TrophiesModel::RemoveTrophy(std::string_view id) {
    if (const auto found = std::ranges::find(TrophiesEarned, id); found != TrophiesEarned.end()) {
        TrophiesEarned.erase(found);
    }
    NotifyChanges();
}

// An empty set counts as complete, since no target is missing.
bool TrophiesModel::IsSetComplete(const Set& set) const {
    return std::ranges::all_of(set, [this](const std::string& id) { return IsEarned(id); });
}

// With targets a, b, c and c and a earned, this gives true, false, true, and `CountEarnedTrophies`
// gives 2.
std::vector<bool> TrophiesModel::CheckTrophySet(const Set& set) const {
    std::vector<bool> earned;
    for (const std::string& id : set)
        earned.push_back(IsEarned(id));
    return earned;
}

int TrophiesModel::CountEarnedTrophies(const Set& set) const {
    return static_cast<int>(std::ranges::count_if(set, [this](const std::string& id) { return IsEarned(id); }));
}

// Erases here instead of calling `RemoveTrophy` for each id, so that followers hear one
// announcement for the whole set and never see it half removed. Targets that are not earned are
// skipped.
void TrophiesModel::RemoveTrophySet(const Set& set) {
    for (const std::string& id : set) {
        if (const auto found = std::ranges::find(TrophiesEarned, id); found != TrophiesEarned.end()) {
            TrophiesEarned.erase(found);
        }
    }
    NotifyChanges();
}

std::vector<std::string> TrophiesModel::GetMissingTrophies(const Set& set) const {
    std::vector<std::string> missing;
    for (const std::string& id : set) {
        if (!IsEarned(id)) missing.push_back(id);
    }
    return missing;
}

// Kept a, b merged with b, c becomes a, b, c.
void MergeTrophies(TrophiesModel& kept, const TrophiesModel& other) {
    for (const std::string& id : other.TrophiesEarned) {
        if (!kept.IsEarned(id)) kept.TrophiesEarned.push_back(id);
    }
}

namespace {

class TrophiesModelMerger final : public ModelMerger<TrophiesModel> {
    void MergeInner(TrophiesModel& source, const TrophiesModel& other, const MergeGameSnapshot&) override {
        MergeTrophies(source, other);
    }
};

const ModelDeclaration kTrophies(&ProfileModel::Trophies, 1,
                                 [](ModelRules& rules) { rules.Merger<TrophiesModelMerger>(); });

}  // namespace
}  // namespace Brantel::Vovezur

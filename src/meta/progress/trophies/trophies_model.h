#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/models/model_base.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// One set of trophies: the trophy achievement of the same type counts how many of its targets are earned.
struct TrophyData {
    std::string Id;
    /// Trophy ids, in display order.
    std::vector<std::string> Targets;
};

/// The section "trophies" of the game data.
struct TrophyDataCollection {
    /// Exact; null for an unknown id.
    Shared<TrophyData> GetDataById(std::string_view id) const;

    std::vector<Shared<TrophyData>> Sets;
};

/// The trophies that the player has earned, in the order they came. Boxes give them one by one; claiming a tier of a
/// trophy achievement takes its set back, to be collected anew. Every change announces the model, which the
/// achievements follow.
class TrophiesModel final : public ModelBase {
public:
    using Set = std::vector<std::string>;

    static constexpr std::string_view StaticIdentifier = "trophies";
    static constexpr std::string_view FilePath = "trophies.json";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    /// Announces a change even for a trophy already earned.
    void AddTrophy(const std::string& id);
    void RemoveTrophy(std::string_view id);
    bool IsSetComplete(const Set& set) const;
    /// One flag for each target, in set order.
    std::vector<bool> CheckTrophySet(const Set& set) const;
    int CountEarnedTrophies(const Set& set) const;
    void RemoveTrophySet(const Set& set);
    std::vector<std::string> GetMissingTrophies(const Set& set) const;
    bool IsEarned(std::string_view id) const;

    std::vector<std::string> TrophiesEarned;
};

/// The union of both lists, the kept one's first.
void MergeTrophies(TrophiesModel& kept, const TrophiesModel& other);

}  // namespace Brantel::Vovezur

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "meta/progress/meta_players.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct TournamentScoreSet {
    /// The best of this week, and of the week before.
    int64_t current = 0;
    int64_t past = 0;
};

/// The setting in which a score was made.
struct TopRunScoreMetadata {
    int Multiplier = 0;
    std::string Board;
    std::string Character;
};

/// A player of a tournament group; the metadata say with what the best score was made.
struct TournamentMetaPlayer : MetaPlayer {
    /// Exactly "multiplier", "character" and "board", in that order.
    static std::vector<PlayerMetaData> ConvertToMetadataArray(const TopRunScoreMetadata& metadata);

    void SetScoreMetadata(const TopRunScoreMetadata& metadata);
    /// Writes only the entries that are missing.
    void SetIfNotExist(const TopRunScoreMetadata& metadata);
    /// 0 without a readable one.
    int GetMultiplier() const;
    /// Empty without an entry.
    std::string GetCharacterId() const;
    std::string GetBoardId() const;

    TournamentScoreSet scores;
    /// Set by an evaluation, never cleared by one; empty until then.
    std::string CurrentBracket;
    std::string PastBracket;
};

}  // namespace Brantel::Vovezur

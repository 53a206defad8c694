/*
 * Keeps the setting in which a tournament score was made as text entries in the player's metadata,
 * one key each for multiplier, character and board, and reads it back from there. The multiplier
 * is a number outside and text inside, so 5 is stored as "5" and parsed again by the getter.
 */
#include "meta/progress/top_run/tournament_meta_player.h"

#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {

DESCRIBE(TournamentScoreSet) {
    FIELD(current);
    FIELD(past);
}

DESCRIBE(TournamentMetaPlayer) {
    FIELD(scores);
}

std::vector<PlayerMetaData> TournamentMetaPlayer::ConvertToMetadataArray(const TopRunScoreMetadata& metadata) {
    return {{std::string(MultiplierKey), std::to_string(metadata.Multiplier)},
            {std::string(CharacterKey), metadata.Character},
            {std::string(BoardKey), metadata.Board}};
}

void TournamentMetaPlayer::SetScoreMetadata(const TopRunScoreMetadata& metadata) {
    SetData(MultiplierKey, std::to_string(metadata.Multiplier));
    SetData(CharacterKey, metadata.Character);
    SetData(BoardKey, metadata.Board);
}

// Each key is tested on its own, so a player with just a board entry keeps it and gains the other
// two.
void TournamentMetaPlayer::SetIfNotExist(const TopRunScoreMetadata& metadata) {
    SetDataIfNotExist(MultiplierKey, std::to_string(metadata.Multiplier));
    SetDataIfNotExist(CharacterKey, metadata.Character);
    SetDataIfNotExist(BoardKey, metadata.Board);
}

// A missing entry and unreadable text look the same to the caller as a stored "0".
int TournamentMetaPlayer::GetMultiplier() const {
    const PlayerMetaData* entry = FindDataEntry(MultiplierKey);
    return entry != nullptr ? Strings::ParseInt(entry->value).value_or(0) : 0;
}

std::string TournamentMetaPlayer::GetCharacterId() const {
    const PlayerMetaData* entry = FindDataEntry(CharacterKey);
    return entry != nullptr ? entry->value : std::string();
}

std::string TournamentMetaPlayer::GetBoardId() const {
    const PlayerMetaData* entry = FindDataEntry(BoardKey);
    return entry != nullptr ? entry->value : std::string();
}

}  // namespace Brantel::Vovezur

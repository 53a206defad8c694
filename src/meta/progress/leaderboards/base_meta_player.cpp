/*
 * Keeps a player's extra data as key and value strings in the Metadata list, searched from the
 * front, so the first of two equal keys wins. The score lives there too, as decimal text.
 */
#include "meta/progress/leaderboards/base_meta_player.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {

DESCRIBE(PlayerMetaData) {
    FIELD(key);
    FIELD(value);
}

DESCRIBE(BaseMetaPlayer) {
    FIELD(Metadata, "metadata");
}

const PlayerMetaData* BaseMetaPlayer::FindDataEntry(std::string_view key) const {
    const auto entry = std::ranges::find(Metadata, key, &PlayerMetaData::key);
    return entry == Metadata.end() ? nullptr : &*entry;
}

// The reference leads into Metadata itself, so don't hold it while further entries are added.
PlayerMetaData& BaseMetaPlayer::GetOrCreateDataEntry(std::string_view key) {
    const auto entry = std::ranges::find(Metadata, key, &PlayerMetaData::key);
    return entry == Metadata.end() ? Metadata.emplace_back(PlayerMetaData{.key = std::string(key)}) : *entry;
}

void BaseMetaPlayer::SetDataIfNotExist(std::string_view key, std::string value) {
    if (FindDataEntry(key) == nullptr) SetData(key, std::move(value));
}

void BaseMetaPlayer::SetScore(int64_t score) {
    SetData(ScoreKey, std::to_string(score));
}

// A missing entry and text that doesn't parse both read as 0.
int64_t BaseMetaPlayer::GetScore() const {
    const PlayerMetaData* entry = FindDataEntry(ScoreKey);
    return entry ? Strings::ParseInt64(entry->value).value_or(0) : 0;
}

}  // namespace Brantel::Vovezur

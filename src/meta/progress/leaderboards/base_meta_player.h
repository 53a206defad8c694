#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Brantel::Vovezur {

struct PlayerMetaData {
    std::string key;
    std::string value;
};

/// What the backend knows of a competitor, as texts by key.
struct BaseMetaPlayer {
    static constexpr std::string_view ScoreKey = "score";

    virtual ~BaseMetaPlayer() = default;

    /// Entries move when one is added.
    const PlayerMetaData* FindDataEntry(std::string_view key) const;
    PlayerMetaData& GetOrCreateDataEntry(std::string_view key);
    void SetData(std::string_view key, std::string value) { GetOrCreateDataEntry(key).value = std::move(value); }
    void SetDataIfNotExist(std::string_view key, std::string value);

    virtual void SetScore(int64_t score);
    /// 0 without a readable one.
    virtual int64_t GetScore() const;

    std::vector<PlayerMetaData> Metadata;
};

}  // namespace Brantel::Vovezur

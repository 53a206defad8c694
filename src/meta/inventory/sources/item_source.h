#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace Brantel::Vovezur {

/// The reasons for which a skin is listed in the inventory, as flags.
enum class ItemSource : int32_t {
    None = 0,
    Challenge = 1 << 0,
    SeasonHunt = 1 << 1,
    Tokens = 1 << 2,
    LiveEvent_CharacterHunt = 1 << 3,
    FacebookLogin = 1 << 4,
    Calendar = 1 << 5,
    FirstIAP = 1 << 6,
    Purchase = 1 << 7,
    Bundle = 1 << 8,
    Owned = 1 << 9,
    /// What a new player starts with.
    Default = 1 << 10,
    LiveEvent_Multiplier = 1 << 11,
    Tryable = 1 << 12,
    ChallengePurchase = 1 << 13,
    Collections = 1 << 14,
    CollectionsReward = 1 << 15,
    Any = -1,
};

/// In the order in which the lists of available items are built.
inline constexpr std::array kAllItemSources{ItemSource::None,
                                            ItemSource::Challenge,
                                            ItemSource::SeasonHunt,
                                            ItemSource::Tokens,
                                            ItemSource::LiveEvent_CharacterHunt,
                                            ItemSource::FacebookLogin,
                                            ItemSource::Calendar,
                                            ItemSource::FirstIAP,
                                            ItemSource::Purchase,
                                            ItemSource::Bundle,
                                            ItemSource::Owned,
                                            ItemSource::Default,
                                            ItemSource::LiveEvent_Multiplier,
                                            ItemSource::Tryable,
                                            ItemSource::ChallengePurchase,
                                            ItemSource::Collections,
                                            ItemSource::CollectionsReward,
                                            ItemSource::Any};

constexpr ItemSource operator|(ItemSource a, ItemSource b) {
    return static_cast<ItemSource>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr ItemSource operator&(ItemSource a, ItemSource b) {
    return static_cast<ItemSource>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

constexpr ItemSource operator~(ItemSource source) {
    return static_cast<ItemSource>(~static_cast<int32_t>(source));
}

/// Sources are equal by their integer values, which are also their hashes; the maps keyed by source use it.
struct ItemSourceComparer {
    static bool Equals(ItemSource x, ItemSource y) { return x == y; }
    static int32_t GetHashCode(ItemSource source) { return static_cast<int32_t>(source); }

    bool operator()(ItemSource x, ItemSource y) const { return Equals(x, y); }
    std::size_t operator()(ItemSource source) const { return static_cast<uint32_t>(GetHashCode(source)); }
};

/// The sources of one skin, each with the id of the event or product behind it.
class SourceState {
public:
    void AddSource(ItemSource source) { _source = _source | source; }
    void RemoveSource(ItemSource source);

    /// Whether it has any of these flags.
    bool HasSource(ItemSource source) const { return (_source & source) != ItemSource::None; }
    /// Whether it has all of them.
    bool HasExactSource(ItemSource source) const { return (_source & source) == source; }
    bool HasAnySource() const { return _source != ItemSource::None; }
    /// Whether it has all of these flags; `output` is then those flags, and `None` otherwise.
    bool CheckSourceAndReturn(ItemSource source, ItemSource& output) const {
        output = HasExactSource(source) ? source : ItemSource::None;
        return output == source;
    }
    /// The one that the player is told of, or `None`.
    ItemSource GetPrioritizedSource() const;

    void AddRelatedSourceData(ItemSource source, std::string data) { _sourceRelatedData[source] = std::move(data); }
    /// Empty if there is none.
    std::string GetRelatedSourceData(ItemSource source) const;

private:
    ItemSource _source = ItemSource::None;
    std::unordered_map<ItemSource, std::string, ItemSourceComparer, ItemSourceComparer> _sourceRelatedData;
};

}  // namespace Brantel::Vovezur

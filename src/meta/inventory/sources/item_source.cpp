/*
 * Drops a source together with its related text, and picks the one source to report when a skin
 * has several.
 */
#include "meta/inventory/sources/item_source.h"

namespace Brantel::Vovezur {

namespace {

// Earlier entries win: a skin with Tokens and Purchase reports Tokens. Flags not listed here are
// passed over, so a skin with Bundle alone gives None although HasAnySource is true.
constexpr std::array kSourcesByPriority{
    ItemSource::Owned,    ItemSource::SeasonHunt,        ItemSource::FirstIAP,
    ItemSource::Tokens,   ItemSource::FacebookLogin,     ItemSource::Challenge,
    ItemSource::Calendar, ItemSource::CollectionsReward, ItemSource::LiveEvent_CharacterHunt,
    ItemSource::Purchase, ItemSource::ChallengePurchase};

}  // namespace

void SourceState::RemoveSource(ItemSource source) {
    _source = _source & ~source;
    _sourceRelatedData.erase(source);
}

ItemSource SourceState::GetPrioritizedSource() const {
    for (const ItemSource source : kSourcesByPriority) {
        if (HasExactSource(source)) return source;
    }
    return ItemSource::None;
}

std::string SourceState::GetRelatedSourceData(ItemSource source) const {
    const auto found = _sourceRelatedData.find(source);
    return found != _sourceRelatedData.end() ? found->second : std::string();
}

}  // namespace Brantel::Vovezur

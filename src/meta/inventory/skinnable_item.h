#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "meta/inventory/skinnable_item_data.h"
#include "meta/inventory/sources/item_source.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct ProductData;
struct ProductDataCollection;

/// A character or a board that the player owns or can get: its record, its products and the sources of its skins.
class SkinnableItem {
public:
    virtual ~SkinnableItem() = default;

    virtual const SkinnableItemData& ItemData() const = 0;
    virtual bool IsOwned() const = 0;
    virtual bool IsSkinOwned(std::string_view skinId) const = 0;
    virtual bool IsFavorite() const = 0;
    virtual int Priority() const = 0;
    virtual std::string LocalizedName() const = 0;

    const std::string& ID() const { return ItemData().ItemId(); }
    int SkinCount() const { return ItemData().SkinCount(); }
    /// Empty for an index out of range.
    std::string GetSkinId(int index) const;
    /// For the search; ignores case.
    bool IsNamePartialMatched(std::string_view input) const;

    /// Looks up the product of each skin.
    void Initialize(const ProductDataCollection& products);
    /// An empty id is the default skin. Null for a skin that nothing sells.
    Shared<ProductData> GetProduct(std::string_view skinId) const;

    /// What owning it adds to the score multiplier. The first answer holds until the game is closed.
    int GetCrewMultiplier();

    /// The skin's sources; an empty state the first time that a skin is asked after. Every query of one skin but
    /// `ClearSourceFrom` goes through it.
    SourceState& GetOrCreateState(std::string_view skinId) const { return _sourceStates[skinId]; }
    void AddSource(ItemSource source, std::string_view skinId) { GetOrCreateState(skinId).AddSource(source); }
    void AddRelatedSourceData(ItemSource source, std::string_view skinId, std::string data);
    void ClearSourceFrom(ItemSource source, std::string_view skinId);
    void ClearAllSourceData() { _sourceStates.Clear(); }

    bool HasSource(ItemSource source, std::string_view skinId) const { return StateOf(skinId).HasSource(source); }
    bool HasExactSource(ItemSource source, std::string_view skinId) const;
    bool HasAnySource(std::string_view skinId) const { return StateOf(skinId).HasAnySource(); }
    bool HasSourceOnAnySkin() const;
    bool CheckDefaultSource(ItemSource source) const;
    ItemSource GetPrioritizedSource(std::string_view skinId) const { return StateOf(skinId).GetPrioritizedSource(); }
    std::string GetRelatedSourceData(ItemSource source, std::string_view skinId) const;

    bool IsUnclaimedSeasonSource() const { return !IsOwned() && CheckDefaultSource(ItemSource::SeasonHunt); }
    bool IsUnclaimedCalendarSource() const { return !IsOwned() && CheckDefaultSource(ItemSource::Calendar); }
    bool IsUnclaimedChallengeSource() const { return !IsOwned() && CheckDefaultSource(ItemSource::Challenge); }

protected:
    /// Whether a skin's product is found by its id in any letter case: a board's are, a character's are not.
    explicit SkinnableItem(bool productIdsIgnoreCase) : _productIdsIgnoreCase(productIdsIgnoreCase) {}

private:
    virtual int LookUpCrewMultiplier() const = 0;
    const SourceState& StateOf(std::string_view skinId) const { return GetOrCreateState(skinId); }

    std::optional<int> _crewMultiplier;
    // Mutable because a query makes the state of a skin that has none yet.
    mutable OrderedMap<std::string, SourceState> _sourceStates;
    bool _productIdsIgnoreCase;
    OrderedMap<std::string, Shared<ProductData>> _skinProducts;
    CaseBlindMap<Shared<ProductData>> _skinProductsIgnoringCase;
};

}  // namespace Brantel::Vovezur

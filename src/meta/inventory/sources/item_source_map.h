#pragma once

#include <string>
#include <vector>

#include "meta/inventory/item_identifiers.h"
#include "meta/inventory/sources/item_source.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

/// A skin with the id of the event or product through which it can be had.
template <class T>
struct IdentifierRelatedData {
    T Identifier;
    std::string RelatedData;
};

/// Which skins each source offers, and which sources each skin has. Skins are told apart by their text, so "orlo" is
/// not "orlo.default": make identifiers with `FromID`.
template <class T>
class ItemSourceMap {
public:
    using Records = std::vector<IdentifierRelatedData<T>>;

    ItemSourceMap() {
        for (const ItemSource source : kAllItemSources) {
            _dictionary.Add(source, {});
        }
    }

    /// Ignores a combination of flags. A skin that has the source already keeps its first related text.
    void Add(const T& identifier, ItemSource source, std::string relatedData) {
        RecordsByText* records = _dictionary.Find(source);
        const std::string text = identifier.ToString();
        if (records == nullptr || !records->TryAdd(text, {identifier, std::move(relatedData)})) return;
        _idToSourceDict[text] = _idToSourceDict[text] | source;
    }

    void Remove(const T& identifier, ItemSource source) {
        const std::string text = identifier.ToString();
        if (ItemSource* flags = _idToSourceDict.Find(text)) *flags = *flags & ~source;
        if (RecordsByText* records = _dictionary.Find(source)) records->Remove(text);
    }

    /// Whether it has any of these flags.
    bool HasSource(const T& identifier, ItemSource source) const {
        return (_idToSourceDict.GetOrDefault(identifier.ToString()) & source) != ItemSource::None;
    }

    /// A copy, in the order added. Empty for a combination of flags.
    Records Get(ItemSource source) const {
        const RecordsByText* records = _dictionary.Find(source);
        return records != nullptr ? records->Values() : Records();
    }

    void Clear(ItemSource source) {
        for (const IdentifierRelatedData<T>& record : Get(source)) {
            Remove(record.Identifier, source);
        }
    }

    void Clean() { *this = ItemSourceMap(); }

private:
    using RecordsByText = OrderedMap<std::string, IdentifierRelatedData<T>>;

    OrderedMap<ItemSource, RecordsByText> _dictionary;
    OrderedMap<std::string, ItemSource> _idToSourceDict;
};

using CharacterItemSourceMap = ItemSourceMap<CharacterOutfitIdentifier>;
using BoardItemSourceMap = ItemSourceMap<BoardUpgradeIdentifier>;

}  // namespace Brantel::Vovezur

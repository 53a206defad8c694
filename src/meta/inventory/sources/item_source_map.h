#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/inventory/item_identifiers.h"
#include "meta/inventory/sources/item_source.h"
#include "platform/base/ordered_map.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {

/// A skin with the id of the event or product through which it can be had. Its hash is of the exact texts of the
/// skin, made once; `HasIdentifier` ignores letter case.
template <class T>
class IdentifierRelatedData {
public:
    IdentifierRelatedData() : IdentifierRelatedData(T(), {}) {}
    IdentifierRelatedData(T identifier, std::string relatedData)
        : Identifier(std::move(identifier)), RelatedData(std::move(relatedData)), _hashCode(HashOf(Identifier)) {}

    bool HasIdentifier(const IItemSkinIdentifier& identifier) const {
        return Strings::EqualsIgnoreCase(Identifier.ItemId(), identifier.ItemId()) &&
               Strings::EqualsIgnoreCase(Identifier.SkinId(), identifier.SkinId());
    }
    int32_t GetHashCode() const { return _hashCode; }

    T Identifier;
    std::string RelatedData;

private:
    static int32_t HashOf(const IItemSkinIdentifier& identifier) {
        const std::size_t item = std::hash<std::string>{}(identifier.ItemId());
        const std::size_t skin = std::hash<std::string>{}(identifier.SkinId());
        return static_cast<int32_t>(item * 31 + skin);
    }

    int32_t _hashCode;
};

/// Tells records apart by their skins alone, ignoring letter case and the related text; a missing record equals none,
/// not even another missing one. Serves as the hash and equality of a hashed set of records.
template <class T>
struct ItemSkinIdentifierComparer {
    static bool Equals(const IdentifierRelatedData<T>* x, const IdentifierRelatedData<T>* y) {
        return x != nullptr && y != nullptr && x->HasIdentifier(y->Identifier);
    }
    static int32_t GetHashCode(const IdentifierRelatedData<T>& record) { return record.GetHashCode(); }

    bool operator()(const IdentifierRelatedData<T>& x, const IdentifierRelatedData<T>& y) const {
        return Equals(&x, &y);
    }
    std::size_t operator()(const IdentifierRelatedData<T>& record) const {
        return static_cast<uint32_t>(GetHashCode(record));
    }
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

    /// Empties the source's records and takes its flags from every skin, also from one that only a combined mask such
    /// as `Any` gave them. A combination of flags has no records and changes nothing.
    void Clear(ItemSource source) {
        RecordsByText* records = _dictionary.Find(source);
        if (records == nullptr) return;
        records->Clear();
        for (auto& [text, flags] : _idToSourceDict) {
            flags = flags & ~source;
        }
    }

    /// Leaves every skin without sources and every source without records. The skins' entries stay, zeroed.
    void Clean() {
        for (auto& [text, flags] : _idToSourceDict) {
            flags = ItemSource::None;
        }
        for (auto& [source, records] : _dictionary) {
            records.Clear();
        }
    }

private:
    // A source's records, keyed by the skin's exact text and in the order added. Records hash by their exact texts, so
    // two that differ only in letter case would stand apart in a hashed set under the comparer too.
    using RecordsByText = OrderedMap<std::string, IdentifierRelatedData<T>>;

    OrderedMap<ItemSource, RecordsByText> _dictionary;
    OrderedMap<std::string, ItemSource> _idToSourceDict;
};

/// A source map that also takes a skin as its text, parsed as `FromID` parses it: a bare id is its default skin.
template <class T>
class TextItemSourceMap : public ItemSourceMap<T> {
public:
    using ItemSourceMap<T>::Add;
    using ItemSourceMap<T>::Remove;
    using ItemSourceMap<T>::HasSource;

    void Add(std::string_view itemId, ItemSource source, std::string relatedData) {
        Add(T::FromID(itemId), source, std::move(relatedData));
    }
    void Remove(std::string_view itemId, ItemSource source) { Remove(T::FromID(itemId), source); }
    bool HasSource(std::string_view itemId, ItemSource source) const { return HasSource(T::FromID(itemId), source); }
};

class CharacterItemSourceMap final : public TextItemSourceMap<CharacterOutfitIdentifier> {};
class BoardItemSourceMap final : public TextItemSourceMap<BoardUpgradeIdentifier> {};

}  // namespace Brantel::Vovezur

#pragma once

#include <string>
#include <string_view>

#include "meta/inventory/sources/item_source_map.h"
#include "platform/base/object.h"

namespace Brantel::Vovezur {

/// The base of the managers of characters and of boards. All sources are forgotten before the game data is processed,
/// so a feature adds its own when the profile is loaded and again on `OnGameDataProcessed`.
template <class TMap, class TId>
class ItemSourcedManager : public Object {
public:
    /// A bare item id stands for its default skin.
    static TId ConvertIdToIdentifier(std::string_view id) { return TId::FromID(id); }

    virtual void AddSource(const TId& identifier, ItemSource source, const std::string& relatedData = {}) {
        _sourceMap.Add(identifier, source, relatedData);
    }
    void AddSource(std::string_view id, ItemSource source, const std::string& relatedData = {}) {
        AddSource(ConvertIdToIdentifier(id), source, relatedData);
    }

    virtual void RemoveSource(const TId& identifier, ItemSource source) { _sourceMap.Remove(identifier, source); }
    void RemoveSource(std::string_view id, ItemSource source) { RemoveSource(ConvertIdToIdentifier(id), source); }

    bool HasSource(const TId& identifier, ItemSource source) const { return _sourceMap.HasSource(identifier, source); }
    typename TMap::Records GetFromSource(ItemSource source) const { return _sourceMap.Get(source); }

    bool IsOwned(const TId& identifier) const { return HasSource(identifier, ItemSource::Owned); }
    bool IsOwned(std::string_view id) const { return IsOwned(ConvertIdToIdentifier(id)); }

    void CleanSources() { _sourceMap.Clean(); }
    /// For the developer tools.
    void Debug_CleanSources() { CleanSources(); }

private:
    TMap _sourceMap;
};

}  // namespace Brantel::Vovezur

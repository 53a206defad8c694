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
    virtual void AddSource(const TId& identifier, ItemSource source, const std::string& relatedData = {}) {
        _newSourceMap.Add(identifier, source, relatedData);
    }
    void AddSource(std::string_view id, ItemSource source, const std::string& relatedData = {}) {
        AddSource(ConvertIdToIdentifier(id), source, relatedData);
    }

    virtual void RemoveSource(const TId& identifier, ItemSource source) { _newSourceMap.Remove(identifier, source); }
    void RemoveSource(std::string_view id, ItemSource source) { RemoveSource(ConvertIdToIdentifier(id), source); }

    bool HasSource(const TId& identifier, ItemSource source) const {
        return _newSourceMap.HasSource(identifier, source);
    }
    typename TMap::Records GetFromSource(ItemSource source) const { return _newSourceMap.Get(source); }

    bool IsOwned(const TId& identifier) const { return HasSource(identifier, ItemSource::Owned); }
    bool IsOwned(std::string_view id) const { return IsOwned(ConvertIdToIdentifier(id)); }

    void CleanSources() { _newSourceMap.Clean(); }
    /// For the developer tools.
    void Debug_CleanSources() { CleanSources(); }

    /// Reads a skin's text; both managers parse it with `FromID`, so a bare item id stands for its default skin.
    virtual TId ConvertIdToIdentifier(std::string_view id) const = 0;

private:
    TMap _newSourceMap;
};

}  // namespace Brantel::Vovezur

/*
 * Keeps an entry in a map for a requested view id, and the entry owns the asset loader, the
 * callback and the loaded configuration. RequestView stores the entry and starts it; the loader's
 * success or error event then reaches the entry, which reports to the callback. TryGetConfig reads
 * what the entry holds, so a configuration can be found only while its entry is in the map.
 */
#include "ui/navigation/view_config_loader.h"

#include "core/assets/asset_loaders.h"
#include "ui/navigation/view_config.h"

namespace Brantel::Vovezur {

/// The request for one view's configuration.
class ViewConfigLoader::LoaderEntry : public Object {
public:
    explicit LoaderEntry(std::string viewConfigId) : _viewConfigId(std::move(viewConfigId)), _loader(this, true) {
        _loader.OnRequestSuccess.Add(this, &LoaderEntry::OnLoaded);
        _loader.OnRequestError.Add(this, &LoaderEntry::OnFailed);
    }

    void Load(ViewConfigLoaded callback) {
        _callback = std::move(callback);
        _loader.Request(_viewConfigId);
    }
    void Unload() { _loader.ClearRequest(); }
    const Shared<ViewConfig>& Data() const { return _config; }

private:
    // The callback may destroy this entry, so it gets a copy of the id.
    void OnLoaded(Shared<ViewConfig> config) {
        // Stored before the callback runs, so that a callback which calls TryGetConfig already
        // finds it.
        _config = config;
        _callback(true, std::string(_viewConfigId), config);
    }
    void OnFailed() { _callback(false, std::string(_viewConfigId), nullptr); }

    std::string _viewConfigId;
    AbstractAssetLoader<ViewConfig> _loader;
    ViewConfigLoaded _callback;
    Shared<ViewConfig> _config;
};

void ViewConfigLoader::RequestView(const std::string& viewConfigId, ViewConfigLoaded callback) {
    if (_entries.Contains(viewConfigId)) return;
    const auto entry = MakeShared<LoaderEntry>(viewConfigId);
    // Added before the load starts, so that an answer arriving inside Load finds the entry in the
    // map. The local `entry` keeps the object alive until Load returns, even if the callback
    // unloads the view.
    _entries.Add(viewConfigId, entry);
    entry->Load(std::move(callback));
}

Shared<ViewConfig> ViewConfigLoader::TryGetConfig(const std::string& viewConfigId) const {
    const Shared<LoaderEntry>* entry = _entries.Find(viewConfigId);
    return entry != nullptr ? (*entry)->Data() : nullptr;
}

void ViewConfigLoader::Unload(const std::string& viewConfigId) {
    if (const Shared<LoaderEntry>* entry = _entries.Find(viewConfigId)) (*entry)->Unload();
    _entries.Remove(viewConfigId);
}

void ViewConfigLoader::UnloadAll() {
    // The map is emptied first and the loop walks the old contents, so nothing that Unload sets
    // off can change the map being walked.
    for (const auto& [id, entry] : std::exchange(_entries, {})) {
        entry->Unload();
    }
}

}  // namespace Brantel::Vovezur

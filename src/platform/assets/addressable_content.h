#pragma once

#include <functional>
#include <string>

#include "platform/assets/asset.h"
#include "platform/assets/content_handle.h"
#include "platform/base/argument_exceptions.h"

namespace Brantel {

class WorldScene;

/// How much of a frame the queued loads may take.
enum class LoadingPriority { Normal, High };

/// Loads assets and scenes by key without holding up the caller: in later frames, by priority and then in the order
/// asked for, and as many in a frame as its time allows. `RemoteCatalogs` brings in content that is newer than the
/// package.
class AddressableContent {
public:
    /// Normal gives the queued loads 8 ms of a frame, high 32 ms, for the frames that a loading screen covers. Normal
    /// again after the reset.
    static void SetLoadingPriority(LoadingPriority priority);
    static LoadingPriority GetLoadingPriority();

    /// Takes up the catalogs that were downloaded in earlier sessions. Loading works without it.
    static Task<> Initialize();

    /// Fails, logging nothing, if the asset is missing (with a `KeyNotFoundException`) or of another type.
    template <class T>
    static ContentHandle<Shared<T>> Load(std::string key) {
        const auto handle = ContentHandle<Shared<T>>::Begin();
        Enqueue([handle, key = std::move(key)] {
            const Shared<T> asset = handle.IsValid() ? Assets::Find<T>(key) : nullptr;
            if (asset) {
                handle.Succeed(asset);
            } else if (handle.IsValid() && !Assets::Exists(key)) {
                handle.Fail(std::make_exception_ptr(KeyNotFoundException("No asset under the key " + key + ".")));
            } else {
                handle.Fail();
            }
        });
        return handle;
    }

    /// Opens the scene beside the others. Its created hooks have run by the time the handle is done. A missing or
    /// broken scene is logged. A higher `priority` goes ahead of the queued loads of a lower one; assets load at 0.
    static ContentHandle<Ref<WorldScene>> LoadScene(std::string key, int priority = 0);
    /// Waits for the load if need be, and releases the handle. Finishes once the scene's objects are destroyed.
    static Task<> UnloadScene(ContentHandle<Ref<WorldScene>> handle);
    static Task<> UnloadUnusedAssets();

private:
    static void Enqueue(std::function<void()> load, int priority = 0);
};

}  // namespace Brantel

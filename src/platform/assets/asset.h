#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/shared.h"

namespace Brantel {

/// Something loaded from content by key, or made at run time in its likeness. Hold it by `Shared`: all who load one key
/// get the same instance, and see each other's changes.
class Asset : public Object {
public:
    /// Its key, unless the file gives a "name"; for a sub-asset, its name within its owner.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// What loads it; empty for an asset that was made or copied at run time.
    const std::string& AssetKey() const { return _key.text; }
    bool IsFromContent() const { return !_key.text.empty(); }

    /// For loaders. The part is loaded as "key#name"; the first of its type also answers to the bare key when the owner
    /// is not of the type asked for. Parts of different types may share a name.
    void AddSubAsset(std::string name, Shared<Asset> part);
    std::span<const Shared<Asset>> SubAssets() const { return _subAssets; }

protected:
    /// Called once, when an asset from content is complete.
    virtual void OnLoaded() {}
    /// Whether `Assets::UnloadUnused` must keep it though nobody holds it.
    virtual bool StaysLoaded() const { return false; }

private:
    friend class AssetCache;

    struct UncopiedKey {
        std::string text;

        UncopiedKey() = default;
        UncopiedKey(const UncopiedKey&) {}
        UncopiedKey& operator=(const UncopiedKey&) { return *this; }
    };

    std::string _name;
    UncopiedKey _key;
    std::vector<Shared<Asset>> _subAssets;
};

/// Authored settings: a described subclass that an `x.asset.json` file names as its "type". Once loaded it stays, since
/// the game changes such assets and compares them by identity.
class ConfigAsset : public Asset {
protected:
    bool StaysLoaded() const override { return true; }
};

/// A file of kind `text`.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text = {}) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

/// Loads assets at once, on the main thread. Keys ignore case. See `AddressableContent` for loads that take their time.
class Assets {
public:
    using Filter = std::function<bool(Asset&)>;

    /// Throws `ContentException` if the asset is missing, broken or of another type.
    template <class T>
    static Shared<T> Load(std::string_view key) {
        return LoadMatching(key, &Is<T>, typeid(T)).template As<T>();
    }
    /// Null if the asset is missing or of another type. A broken one is logged, and gives null too.
    template <class T>
    static Shared<T> Find(std::string_view key) {
        return FindMatching(key, &Is<T>).template As<T>();
    }
    static Shared<Asset> FindMatching(std::string_view key, const Filter& filter);
    /// Whether there is such a file or registered asset. It loads nothing, and so ignores "#name".
    static bool Exists(std::string_view key);

    /// Makes an asset that was built in code loadable, until the reset.
    static void Register(std::string_view key, Shared<Asset> asset);
    /// Frees the assets that nobody holds.
    static void UnloadUnused();

    template <class T>
    static bool Is(Asset& asset) {
        return dynamic_cast<T*>(&asset) != nullptr;
    }

private:
    static Shared<Asset> LoadMatching(std::string_view key, const Filter& filter, const std::type_info& wanted);
};

}  // namespace Brantel

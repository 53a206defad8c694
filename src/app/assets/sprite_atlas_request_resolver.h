#pragma once

#include <map>
#include "core/assets/asset_loaders.h"

namespace Brantel {
class Sprite;
}

namespace Brantel::Vovezur {

/// Sprites that are loaded together and then stay loaded, so that no screen has to wait for them.
class SpriteAtlas final : public ConfigAsset {
public:
    std::vector<Shared<Sprite>> Sprites;
};

/// Loads one atlas and keeps it. Those who wait for an atlas that fails are never called.
class SpriteAtlasRequest : public Object {
public:
    SpriteAtlasRequest(std::string id, Log logger);

    /// Calls back at once if the atlas is there.
    void Register(Listener<Shared<SpriteAtlas>> callback);

private:
    void OnAssetSuccess(Shared<SpriteAtlas> atlas);
    void OnAssetFailed();

    std::string _id;
    Log _logger;
    AbstractAssetLoader<SpriteAtlas> _loader{this};
    Shared<SpriteAtlas> _atlas;
    std::vector<Listener<Shared<SpriteAtlas>>> _delayedCalls;
};

/// Keeps one request for each atlas that was ever asked for.
class SpriteAtlasRequestResolver {
public:
    explicit SpriteAtlasRequestResolver(Log logger) : _logger(logger) {}

    /// Starts loading the atlas unless that has been done.
    SpriteAtlasRequest& Load(std::string_view key);
    /// For a sprite whose atlas is not there: the callback gets the atlas of that tag once it has loaded, or at once if
    /// it has.
    void OnAtlasRequested(std::string_view tag, Listener<Shared<SpriteAtlas>> callback) {
        Load(tag).Register(std::move(callback));
    }

private:
    Log _logger;
    std::map<std::string, SpriteAtlasRequest> _requests;
};

}  // namespace Brantel::Vovezur

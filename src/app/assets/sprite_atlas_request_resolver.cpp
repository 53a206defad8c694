/*
 * Keeps one lasting request for each lower-cased tag; a request starts loading as it is
 * constructed, and queues its callbacks until the atlas arrives.
 */
#include "app/assets/sprite_atlas_request_resolver.h"

#include "platform/base/describe.h"
#include "platform/render/sprite.h"

namespace Brantel::Vovezur {

DESCRIBE(SpriteAtlas) {
    FIELD(Sprites);
}

SpriteAtlasRequest::SpriteAtlasRequest(std::string id, Log logger) : _id(std::move(id)), _logger(logger) {
    _loader.OnRequestSuccess.Add(this, &SpriteAtlasRequest::OnAssetSuccess);
    _loader.OnRequestError.Add(this, &SpriteAtlasRequest::OnAssetFailed);
    // Comes after both handlers are added, so that an outcome reported during the call is still
    // heard.
    _loader.Request(_id);
}

void SpriteAtlasRequest::Register(Listener<Shared<SpriteAtlas>> callback) {
    if (_atlas) {
        if (callback) callback(_atlas);
    } else {
        _delayedCalls.push_back(std::move(callback));
    }
}

void SpriteAtlasRequest::OnAssetSuccess(Shared<SpriteAtlas> atlas) {
    _atlas = std::move(atlas);
    // The queue is emptied before the first call, so a callback may register again without
    // changing the vector being walked.
    for (const auto& callback : std::exchange(_delayedCalls, {})) {
        if (callback) callback(_atlas);
    }
}

void SpriteAtlasRequest::OnAssetFailed() {
    _logger.Error("Atlas " + _id + " Failed");
}

SpriteAtlasRequest& SpriteAtlasRequestResolver::Load(std::string_view key) {
    const std::string id = Strings::ToLower(key);
    // Builds a request, and so starts a load, only for a new id: "Menu" and "menu" share one. Map
    // entries do not move, so the reference outlasts later insertions.
    return _requests.try_emplace(id, id, _logger).first->second;
}

}  // namespace Brantel::Vovezur

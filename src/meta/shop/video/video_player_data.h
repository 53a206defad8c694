#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/assets/asset_loaders.h"
#include "platform/base/object.h"
#include "platform/base/shared.h"
#include "platform/video/video_clip.h"

namespace Brantel {
class VideoPlayer;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Where a video widget's picture comes from. It sets the player's source and then calls back, at once or once the
/// clip has loaded; a source whose clip cannot be loaded never calls back.
class VideoPlayerData : public Object {
public:
    using Callback = std::function<void()>;

    void PreparePlayer(Ref<VideoPlayer> player, Callback callback);
    virtual void Destroy() {}

protected:
    virtual void OnPreparePlayer(Ref<VideoPlayer> player) = 0;
    void OnPlayerPrepared();

private:
    Callback _callback;
};

/// A clip of the content, loaded by its asset key.
class VideoPlayerDataAddressable final : public VideoPlayerData {
public:
    explicit VideoPlayerDataAddressable(std::string assetPath) : AssetPath(std::move(assetPath)) {}

    void Destroy() override;

    std::string AssetPath;

protected:
    void OnPreparePlayer(Ref<VideoPlayer> player) override;

private:
    void OnClipLoaded(Shared<VideoClip> clip);

    /// Made at each preparation and dropped by `Destroy`, which lets go of the clip's request.
    std::unique_ptr<AbstractAssetLoader<VideoClip>> _loader;
    Ref<VideoPlayer> _player;
};

/// A clip that is already loaded.
class VideoPlayerDataClip final : public VideoPlayerData {
public:
    explicit VideoPlayerDataClip(Shared<VideoClip> clip) : Clip(std::move(clip)) {}

    void Destroy() override { Clip = nullptr; }

    Shared<VideoClip> Clip;

protected:
    void OnPreparePlayer(Ref<VideoPlayer> player) override;
};

/// A file of the device by its address.
class VideoPlayerDataUrl final : public VideoPlayerData {
public:
    explicit VideoPlayerDataUrl(std::string url) : Url(std::move(url)) {}

    std::string Url;

protected:
    void OnPreparePlayer(Ref<VideoPlayer> player) override;
};

}  // namespace Brantel::Vovezur

#pragma once

#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/shared.h"
#include "ui/widgets/lists/recycle_scrolling.h"

namespace Brantel {
class Image;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class NumberLocalized;
class TextureLoader;
struct MetaPlayer;

/// A player's picture: the one at the player's address while the local player is connected to the social provider,
/// with a built-in portrait in its place until it has loaded or when it fails; without an address, the built-in one.
class ProfileImageLoaderWidget final : public Component {
public:
    /// Drops the current picture and keeps the player; with `doLoad`, loads theirs.
    void SetData(Shared<MetaPlayer> player, bool doLoad);
    void LoadImage();
    /// The built-in portrait's id: the local player's own, a built-in entry's by its name, or else one of the
    /// substitutes by the player's substitute index.
    std::string GetFallbackImage() const;
    void ReleaseImageLoad();
    const Shared<MetaPlayer>& Player() const { return _metaPlayer; }

private:
    DESCRIBED(ProfileImageLoaderWidget);

    void OnDestroyed() override { ReleaseImageLoad(); }

    Ref<TextureLoader> _assetLoader;
    std::string _meImageId;
    /// Must not be empty.
    std::vector<std::string> _fallbackImages;
    Shared<MetaPlayer> _metaPlayer;
};

/// A row of a players' list: its background and text colours, by local player or by position, the name, the score and
/// the picture. Derived rows show their own kind of player.
class ScoreWidget : public UIRecycleScrollingElement {
public:
    virtual void BuildWidget(Shared<MetaPlayer> player, int position);
    virtual void SetBackgroundColor(Color color);
    virtual void SetTextColor(Color color);
    void RefreshImage();
    void CleanupPlayerData() { _player = nullptr; }
    const Shared<MetaPlayer>& Player() const { return _player; }

protected:
    void OnDestroyed() override;

    Color _meColor = Color::White();
    Color _meTextColor = Color::White();
    std::vector<Color> _alternatingColors;
    Color _defaultTextColor = Color::White();
    Ref<Image> _backgroundImage;
    Ref<ProfileImageLoaderWidget> _profileImage;
    Ref<TextLabel> _playerNameText;
    Ref<NumberLocalized> _playerScoreText;

private:
    DESCRIBED(ScoreWidget);

    Shared<MetaPlayer> _player;
};

}  // namespace Brantel::Vovezur

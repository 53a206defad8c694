#pragma once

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

/// A player's picture: the one at the player's address once it has loaded, and until then, or without one, a
/// stand-in portrait in a colour of its own.
class ProfileImageLoaderWidget final : public Component {
public:
    /// Without `load`, only the stand-in shows.
    void SetData(const MetaPlayer& player, bool load);
    void ReleaseImageLoad();

private:
    DESCRIBED(ProfileImageLoaderWidget);

    Ref<TextureLoader> _picture;
    Ref<Image> _standIn;
    /// By the player's substitute index.
    std::vector<Color> _standInColors;
    Color _meColor = Color::White();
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

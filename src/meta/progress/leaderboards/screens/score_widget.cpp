/*
 * Draws a player row and its picture, for rows that are reused for different players. Building a
 * row first releases the previous picture, then sets colours and name, and last hands the player
 * to the picture widget. That widget picks a built-in portrait and, if the player's own picture
 * may be requested, registers the portrait as its fallback. Derived rows join in through the
 * virtual colour setters, which BuildWidget calls.
 */
#include "meta/progress/leaderboards/screens/score_widget.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "identity/auth_manager.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/progress/meta_players.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"

namespace Brantel::Vovezur {

DESCRIBE(ProfileImageLoaderWidget) {
    FIELD(_assetLoader);
    FIELD(_meImageId);
    FIELD(_fallbackImages);
}

DESCRIBE(ScoreWidget) {
    FIELD(_meColor);
    FIELD(_meTextColor);
    FIELD(_alternatingColors);
    FIELD(_defaultTextColor);
    FIELD(_backgroundImage);
    FIELD(_profileImage);
    FIELD(_playerNameText);
    FIELD(_playerScoreText);
}

// The earlier load is released before the player changes, so that a reused row does not keep the
// last player's picture. A null player leaves the widget cleared.
void ProfileImageLoaderWidget::SetData(Shared<MetaPlayer> player, bool doLoad) {
    ReleaseImageLoad();
    _metaPlayer = std::move(player);
    if (_metaPlayer && doLoad) LoadImage();
}

void ProfileImageLoaderWidget::LoadImage() {
    if (!_metaPlayer || !_assetLoader) return;
    const std::string fallback = GetFallbackImage();
    _assetLoader->Clean();
    _assetLoader->CleanFallbacks();
    // Players' pictures come from the social provider, and only while the local player is connected to it.
    const std::string url = _metaPlayer->GetProfilePictureUrl();
    if (AppManagers::Auth().IsConnectedToProvider(AuthProvider::Facebook) && !url.empty() &&
        !_metaPlayer->uid.empty()) {
        const std::string id = _metaPlayer->GetProfilePictureId();
        // Registered before the request, so that the portrait is already known for this id when
        // loading begins.
        _assetLoader->RegisterAssetFallback(id, fallback);
        _assetLoader->RequestExternal(id, url);
    } else {
        _assetLoader->Request(fallback);
    }
}

// The order of the cases matters: the local player comes first, then built-in entries by type, and
// only the rest use the substitutes.
std::string ProfileImageLoaderWidget::GetFallbackImage() const {
    if (!_metaPlayer) return {};
    if (_metaPlayer->IsMe) return _meImageId;
    if (dynamic_cast<const DefaultLeaderboardMetaPlayer*>(_metaPlayer.Get())) {
        return _metaPlayer->GetName() + "_profile_image";
    }
    if (_fallbackImages.empty()) return {};
    const auto count = static_cast<int64_t>(_fallbackImages.size());
    // The remainder of a negative index is negative in C++, so the count is added and the
    // remainder taken again. With 4 images, index -1 gives -1, then 3, and index 6 gives 2.
    const int64_t index = ((int64_t{_metaPlayer->FakeDataIndex} % count) + count) % count;
    return _fallbackImages[static_cast<size_t>(index)];
}

void ProfileImageLoaderWidget::ReleaseImageLoad() {
    if (_assetLoader) _assetLoader->Clean();
}

void ScoreWidget::OnDestroyed() {
    if (_profileImage) _profileImage->ReleaseImageLoad();
    UIRecycleScrollingElement::OnDestroyed();
}

void ScoreWidget::BuildWidget(Shared<MetaPlayer> player, int position) {
    if (_profileImage) _profileImage->ReleaseImageLoad();
    _player = std::move(player);
    // Cleared before the null check, so that a reused row without a player does not show the
    // previous name.
    _playerNameText->SetText("");
    const Color alternating =
        _alternatingColors.empty()
            ? Color::White()
            : _alternatingColors[static_cast<size_t>(std::max(position, 0)) % _alternatingColors.size()];
    // Positions alternate through the colours: with two of them, position 5 takes the second. A
    // negative position counts as 0, and an empty list gives white. A missing player still gets
    // these colours, but no name or picture.
    if (!_player) {
        AppLegacyLoggers::Instance().UI.ErrorFormat(" Metaplayer data null for player in position {0}", position);
        SetBackgroundColor(alternating);
        SetTextColor(_defaultTextColor);
        return;
    }
    SetBackgroundColor(_player->IsMe ? _meColor : alternating);
    SetTextColor(_player->IsMe ? _meTextColor : _defaultTextColor);
    _playerNameText->SetText(LocalizationHelper::GetMetaPlayerName(*_player));
    RefreshImage();
}

void ScoreWidget::SetBackgroundColor(Color color) {
    if (_backgroundImage) _backgroundImage->SetColor(color);
}

void ScoreWidget::SetTextColor(Color color) {
    _playerNameText->SetColor(color);
    if (_playerScoreText) _playerScoreText->SetColor(color);
}

// Loads the picture again even if the player has not changed.
void ScoreWidget::RefreshImage() {
    if (_player && _profileImage) _profileImage->SetData(_player, true);
}

}  // namespace Brantel::Vovezur

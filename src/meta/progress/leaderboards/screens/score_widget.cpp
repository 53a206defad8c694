#include "meta/progress/leaderboards/screens/score_widget.h"

#include "app/app_managers.h"
#include "app/assets/image_loaders.h"
#include "identity/auth_manager.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/progress/meta_players.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localized_texts.h"

namespace Brantel::Vovezur {

DESCRIBE(ProfileImageLoaderWidget) {
    FIELD(_picture);
    FIELD(_standIn);
    FIELD(_standInColors);
    FIELD(_meColor);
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

void ProfileImageLoaderWidget::SetData(const MetaPlayer& player, bool load) {
    if (_standIn) {
        Color color = _meColor;
        if (!player.IsMe && !_standInColors.empty()) {
            color = _standInColors[static_cast<size_t>(std::max(player.FakeDataIndex, 0)) % _standInColors.size()];
        }
        _standIn->SetColor(color);
    }
    // Players' pictures come from the social provider, and only while the local player is connected to it.
    const std::string url = player.GetProfilePictureUrl();
    const bool hasPicture = load && AppManagers::Auth().IsConnectedToProvider(AuthProvider::Facebook) && !url.empty() &&
                            !player.uid.empty();
    _picture->GetObject().SetActive(hasPicture);
    if (hasPicture) {
        _picture->RequestExternal(player.GetProfilePictureId(), url);
    } else {
        _picture->Clean();
    }
}

void ProfileImageLoaderWidget::ReleaseImageLoad() {
    if (!_picture) return;
    _picture->Clean();
    _picture->GetObject().SetActive(false);
}

void ScoreWidget::OnDestroyed() {
    if (_profileImage) _profileImage->ReleaseImageLoad();
    UIRecycleScrollingElement::OnDestroyed();
}

void ScoreWidget::BuildWidget(Shared<MetaPlayer> player, int position) {
    if (_profileImage) _profileImage->ReleaseImageLoad();
    _player = std::move(player);
    _playerNameText->SetText("");
    const Color alternating =
        _alternatingColors.empty()
            ? Color::White()
            : _alternatingColors[static_cast<size_t>(std::max(position, 0)) % _alternatingColors.size()];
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

void ScoreWidget::RefreshImage() {
    if (_player && _profileImage) _profileImage->SetData(*_player, true);
}

}  // namespace Brantel::Vovezur
